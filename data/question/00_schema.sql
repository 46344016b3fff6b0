-- Tables of the question database "qkdmupo.pro".
-- Every question table is keyed by its question number, which runs from 1 to the row count.

-- The settings row: where the grade file lies, and the course title shown by the version window.
CREATE TABLE "ValTeble" (
  "pathflag" SMALLINT NOT NULL,
  "pathname" TEXT,
  "ValName"  TEXT,
  "ValSname" TEXT
);

-- Crystals lesson: a question, its numbered choices and the number of the right choice.
CREATE TABLE "結晶の種類と性質" (
  "問題No" SMALLINT NOT NULL PRIMARY KEY,
  "問題文" TEXT NOT NULL CHECK ("問題文" <> ''),
  "選択文" TEXT NOT NULL CHECK ("選択文" <> ''),
  "解答" SMALLINT NOT NULL
);

-- Atomic-structure lesson: one nuclide per row.
CREATE TABLE "原子の構造" (
  "問題No" SMALLINT NOT NULL PRIMARY KEY,
  "元素記号" TEXT NOT NULL CHECK ("元素記号" <> ''),
  "原子番号" SMALLINT NOT NULL,
  "質量数" SMALLINT NOT NULL,
  "元素" TEXT NOT NULL CHECK ("元素" <> ''),
  "Ｋ殻" SMALLINT NOT NULL,
  "Ｌ殻" SMALLINT NOT NULL,
  "Ｍ殻" SMALLINT NOT NULL,
  "Ｎ殻" SMALLINT NOT NULL,
  "価電子" SMALLINT NOT NULL
);

-- Formulas lesson: the cations and the anions that the compounds are made of.
CREATE TABLE "T_陽イオン" (
  "問題No" SMALLINT NOT NULL PRIMARY KEY,
  "ｲｵﾝ式1" TEXT NOT NULL CHECK ("ｲｵﾝ式1" <> ''),
  "ｲｵﾝ式2" TEXT NOT NULL CHECK ("ｲｵﾝ式2" <> ''),
  "ｲｵﾝ価" SMALLINT NOT NULL,
  "ｲｵﾝ名" TEXT NOT NULL CHECK ("ｲｵﾝ名" <> ''),
  "ｲｵﾝﾀｲﾌﾟ1" SMALLINT NOT NULL,
  "ｲｵﾝﾀｲﾌﾟ2" SMALLINT NOT NULL
);

CREATE TABLE "T_陰イオン" (
  "問題No" SMALLINT NOT NULL PRIMARY KEY,
  "ｲｵﾝ式1" TEXT NOT NULL CHECK ("ｲｵﾝ式1" <> ''),
  "ｲｵﾝ式2" TEXT NOT NULL CHECK ("ｲｵﾝ式2" <> ''),
  "ｲｵﾝ価" SMALLINT NOT NULL,
  "ｲｵﾝ名" TEXT NOT NULL CHECK ("ｲｵﾝ名" <> ''),
  "ｲｵﾝﾀｲﾌﾟ1" SMALLINT NOT NULL,
  "ｲｵﾝﾀｲﾌﾟ2" SMALLINT NOT NULL
);

-- Periodic-table lesson: Image 1 asks for regions of the lettered table, Image 2 for a symbol.
CREATE TABLE "元素の周期表" (
  "問題No" SMALLINT NOT NULL PRIMARY KEY,
  "問題文" TEXT NOT NULL CHECK ("問題文" <> ''),
  "解" TEXT NOT NULL CHECK ("解" <> ''),
  "Image" SMALLINT NOT NULL
);

-- Molecular-structure lesson: one molecule or polyatomic ion per row, with its two picture cells.
CREATE TABLE "分子の構造" (
  "問題No" SMALLINT NOT NULL PRIMARY KEY,
  "分子名" TEXT NOT NULL CHECK ("分子名" <> ''),
  "分子式" TEXT NOT NULL CHECK ("分子式" <> ''),
  "共有電子対" SMALLINT NOT NULL,
  "非共有電子対" SMALLINT NOT NULL,
  "価標数" SMALLINT NOT NULL,
  "単結合" SMALLINT NOT NULL,
  "二重結合" SMALLINT NOT NULL,
  "三重結合" SMALLINT NOT NULL,
  "極性" TEXT NOT NULL CHECK ("極性" <> ''),
  "立体構造" TEXT NOT NULL CHECK ("立体構造" <> ''),
  "ｲﾒｰｼﾞNo" SMALLINT NOT NULL,
  "ｲﾒｰｼﾞNo2" SMALLINT NOT NULL
);
