-- The one settings row: grade file in the program folder; course title and subtitle.
INSERT INTO "ValTeble" ("pathflag", "pathname", "ValName", "ValSname") VALUES (0, '', '化学基礎　物質の構成', '原子・イオン・分子と結晶');
