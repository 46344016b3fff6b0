-- The grade database: one row per saved score. No rows are supplied.
CREATE TABLE "T_成績記録" (
  "ProNo"      SMALLINT,
  "年"         SMALLINT,
  "組"         SMALLINT,
  "番"         SMALLINT,
  "氏名"       TEXT NOT NULL CHECK ("氏名" <> ''),
  "得点"       INTEGER,
  "順位"       INTEGER,
  "時間"       TEXT,
  "日付"       DATE,
  "ﾃｰﾌﾞﾙ名"    TEXT
);
CREATE INDEX "T_成績記録_ProNo" ON "T_成績記録" ("ProNo");

-- Stored queries live in the file with their text as written.
CREATE TABLE "sys_stored_queries" (
  "name" TEXT PRIMARY KEY COLLATE NOCASE,
  "sql"  TEXT NOT NULL
);
