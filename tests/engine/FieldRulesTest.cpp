// The grade table's field rules, as its schema gives them: whole numbers refuse texts that are
// not numbers, the name refuses the empty text, the date takes "yy/m/d".
#include "engine/Database.h"
#include "engine/EngineTestSupport.h"
#include "engine/FieldValue.h"
#include "support/GradeFileFixture.h"
#include "support/SqlFile.h"

#include <QDate>

#include <functional>

namespace {

// Fixture giving each test its own program folder and an engine connection to that folder's grade
// file, opened before the test body runs.
class FieldRulesTest : public ::testing::Test
{
protected:
    void SetUp() override { db = engine::Database::open(folder.gradeDbPath()); }

    TestProgramFolder folder;
    // Declared after folder, so the connection is destroyed first and is closed before the folder
    // goes away.
    std::unique_ptr<engine::Database> db;
};

} // namespace

// Each case expects setField itself to throw, so the refusal comes before any update. 40000 is
// past 32767, the top of a 16-bit whole number (年 is read back with toInt16 elsewhere), so it is
// an overflow, not a conversion error. The empty text is a conversion error for 年 but
// ZeroLengthText for 氏名.
TEST_F(FieldRulesTest, RefusedValuesStoreNothing)
{
    const struct
    {
        const char *field;
        QVariant value;
        int error;
    } cases[] = {
        {"年", QStringLiteral("一"), engine::ErrorNo::ConversionError},
        {"年", QStringLiteral(""), engine::ErrorNo::ConversionError},
        {"組", QStringLiteral("2組"), engine::ErrorNo::ConversionError},
        {"番", QStringLiteral("1 2"), engine::ErrorNo::ConversionError},
        {"得点", QStringLiteral("abc"), engine::ErrorNo::ConversionError},
        {"年", 40000, engine::ErrorNo::FieldOverflow},
        {"氏名", QStringLiteral(""), engine::ErrorNo::ZeroLengthText},
        {"日付", QStringLiteral("きのう"), engine::ErrorNo::ConversionError},
    };
    for (const auto &c : cases) {
        auto records = db->openRecordset(QStringLiteral("T_成績記録"));
        records.addNew();
        EXPECT_ENGINE_ERROR(records.setField(QString::fromUtf8(c.field), c.value), c.error);
        // The pending new record is never updated, so closing drops it; the count of ProNo 25
        // below stays 0 across all eight cases.
        records.close();
    }
    EXPECT_EQ(countGrades(*db, 25), 0);
}

// Texts are converted when set: " 3 " has its spaces trimmed to 3, the full-width "０２" reads as 2,
// and "07/3/5" becomes 5 March 2007.
TEST_F(FieldRulesTest, AcceptedTextsAreStoredAsNumbersAndDates)
{
    auto records = db->openRecordset(QStringLiteral("T_成績記録"));
    records.addNew();
    records.setField(QStringLiteral("ProNo"), 25);
    records.setField(QStringLiteral("年"), QStringLiteral(" 3 "));
    records.setField(QStringLiteral("組"), QStringLiteral("０２")); // full-width, as an input method types it
    records.setField(QStringLiteral("番"), QStringLiteral("7"));
    records.setField(QStringLiteral("氏名"), QStringLiteral("山田　花子"));
    records.setField(QStringLiteral("得点"), QStringLiteral("0"));
    records.setField(QStringLiteral("時間"), QStringLiteral("10分"));
    records.setField(QStringLiteral("日付"), QStringLiteral("07/3/5"));
    records.setField(QStringLiteral("ﾃｰﾌﾞﾙ名"), QStringLiteral("結晶の種類と性質"));
    records.update();
    records.close();

    // A second connection reads the record back, so the checks see what was stored in the file,
    // not what the recordset still holds.
    auto reopened = engine::Database::open(folder.gradeDbPath());
    auto stored = reopened->openRecordset(QStringLiteral("T_成績記録"));
    stored.moveFirst();
    EXPECT_EQ(engine::toInt16(stored.field(QStringLiteral("年"))), 3);
    EXPECT_EQ(engine::toInt16(stored.field(QStringLiteral("組"))), 2);
    EXPECT_EQ(engine::toInt32(stored.field(QStringLiteral("得点"))), 0);
    EXPECT_EQ(engine::toDate(stored.field(QStringLiteral("日付"))), QDate(2007, 3, 5));
    // 順位 was never set, so it comes back as an invalid QVariant (no value), not as 0.
    EXPECT_FALSE(stored.field(QStringLiteral("順位")).isValid()) << "no rank until ranking runs";
}

// The cases fix the window: 00, 26 and 29 land in the 2000s, while 99 lands in 1999.
TEST_F(FieldRulesTest, TwoDigitYearsFallInTheCenturyTheyMean)
{
    const struct
    {
        const char *text;
        QDate date;
    } cases[] = {{"26/12/14", QDate(2026, 12, 14)}, {"00/1/1", QDate(2000, 1, 1)},
                 {"29/2/28", QDate(2029, 2, 28)},   {"99/7/9", QDate(1999, 7, 9)}};
    for (const auto &c : cases) {
        auto records = db->openRecordset(QStringLiteral("T_成績記録"));
        records.addNew();
        records.setField(QStringLiteral("氏名"), QStringLiteral("x"));
        records.setField(QStringLiteral("日付"), QString::fromLatin1(c.text));
        // The date is read from the pending record before any update, so this checks the
        // conversion alone.
        EXPECT_EQ(engine::toDate(records.field(QStringLiteral("日付"))), c.date) << c.text;
        // Discards the pending record, so nothing is stored and the next case starts with an empty
        // add.
        records.cancelUpdate();
    }
}

// A rule that the file itself holds (a trigger that raises, in its maker's English words, or a
// check) refuses a write: the engine's own Japanese text names the table that the program wrote
// to, also when the refusing rule belongs to a table that a trigger writes to. A unique index or
// key is told as a duplicate of the table written to, and a record that a trigger drops is
// refused as the rule's doing. Nothing is stored, nothing that the triggers wrote is kept.
TEST_F(FieldRulesTest, ARuleOfTheFileThatRefusesAWriteNamesTheTableWrittenTo)
{
    // The refusal can only come from update, the one step that reaches the file.
    const auto addRecord = [](engine::Database &file) {
        auto records = file.openRecordset(QStringLiteral("T_成績記録"));
        records.addNew();
        records.setField(QStringLiteral("ProNo"), 25);
        records.setField(QStringLiteral("氏名"), QStringLiteral("乙"));
        records.update();
    };
    // Changes the seeded record's 得点 from 80 to 99; with the unique key on 得点, the inserted row
    // (24, 丙, 99) already holds 99.
    const auto changeRecord = [](engine::Database &file) {
        auto records = file.openRecordset(QStringLiteral("T_成績記録"), engine::RecordsetType::Dynaset);
        records.moveFirst();
        records.edit();
        records.setField(QStringLiteral("得点"), 99);
        records.update();
    };
    // Deletes through a stored query, so the refusal comes from execute rather than from a
    // recordset.
    const auto deleteRecords = [](engine::Database &file) {
        file.createQuery(QStringLiteral("消す"));
        file.setQuerySql(QStringLiteral("消す"), QStringLiteral("DELETE FROM T_成績記録 WHERE ProNo = 25;"));
        file.execute(QStringLiteral("消す"));
    };
    // Both texts name T_成績記録 even where the refusing rule belongs to log, the table a trigger
    // writes to.
    const QString byRule = QStringLiteral("テーブル 'T_成績記録' に設定されている規則により、変更できませんでした。");
    const QString duplicate = QStringLiteral("テーブル 'T_成績記録' のインデックスまたは主キーで値が重複するため、変更できませんでした。");
    const struct
    {
        const char *what;
        const char *rule;
        std::function<void(engine::Database &)> write;
        int error = engine::ErrorNo::RefusedByRule;
    } cases[] = {
        {"adding, a trigger aborts", "CREATE TRIGGER r BEFORE INSERT ON T_成績記録 BEGIN SELECT RAISE(ABORT, 'some English'); END;",
         addRecord},
        {"changing, a trigger fails", "CREATE TRIGGER r BEFORE UPDATE ON T_成績記録 BEGIN SELECT RAISE(FAIL, 'some English'); END;",
         changeRecord},
        {"deleting by a stored query", "CREATE TRIGGER r BEFORE DELETE ON T_成績記録 BEGIN SELECT RAISE(ABORT, 'some English'); END;",
         deleteRecords},
        {"a check of a table a trigger writes to",
         "CREATE TABLE log (n INTEGER CHECK (n < 0)); "
         "CREATE TRIGGER r AFTER INSERT ON T_成績記録 BEGIN INSERT INTO log VALUES (1); END;",
         addRecord},
        {"adding outside a transaction, a trigger removes the other records and drops this one",
         "CREATE TRIGGER r BEFORE INSERT ON T_成績記録 BEGIN DELETE FROM T_成績記録; SELECT RAISE(IGNORE); END;", addRecord},
        {"adding, a unique index", "CREATE UNIQUE INDEX u ON T_成績記録 (ProNo);", addRecord, engine::ErrorNo::DuplicateKey},
        {"changing, a unique key", "CREATE UNIQUE INDEX u ON T_成績記録 (得点); INSERT INTO T_成績記録 (ProNo, 氏名, 得点) "
                                   "VALUES (24, '丙', 99);",
         changeRecord, engine::ErrorNo::DuplicateKey},
        {"a unique index of a table a trigger writes to",
         "CREATE TABLE log (n INTEGER UNIQUE); "
         "CREATE TRIGGER r AFTER INSERT ON T_成績記録 BEGIN INSERT INTO log VALUES (1); INSERT INTO log VALUES (1); END;",
         addRecord, engine::ErrorNo::DuplicateKey},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case, so one case's trigger, table or index never reaches the next.
        TestProgramFolder file;
        // The temporary connection is destroyed at the end of this statement, so it is closed
        // before the rule is added.
        appendGrade(*engine::Database::open(file.gradeDbPath()), {25, 1, 2, 3, QStringLiteral("甲"), 80});
        // The rule is added after seeding, so the seed never meets it; e.g. the unique index on
        // ProNo holds the single seeded 25 and refuses only the second.
        runSql(file.gradeDbPath(), QString::fromUtf8(c.rule));
        // Opened after the rule is in the file.
        auto opened = engine::Database::open(file.gradeDbPath());
        try {
            c.write(*opened);
            ADD_FAILURE() << "the write was not refused";
        } catch (const engine::EngineError &error) {
            EXPECT_EQ(error.number(), c.error);
            EXPECT_EQ(error.text().toStdString(), (c.error == engine::ErrorNo::DuplicateKey ? duplicate : byRule).toStdString());
        }
        // One ProNo 25 record with 得点 80 after every case shows nothing of the refused write
        // survived, including the RAISE(IGNORE) trigger's deletion of the seeded record, made
        // outside any transaction.
        EXPECT_EQ(countGrades(*opened, 25), 1);
        auto records = opened->openRecordset(QStringLiteral("T_成績記録"));
        records.moveFirst();
        EXPECT_EQ(engine::toInt32(records.field(QStringLiteral("得点"))), 80);
    }
}

// A check of the table that refuses an added record tells which fields it reads: those of every
// check that is false for the record; a check that cannot tell (a field left without a value)
// refuses nothing, and a trigger's refusal names no field.
TEST_F(FieldRulesTest, ACheckThatRefusesAnAddedRecordTellsTheFieldsItReads)
{
    // Every case sets 年 3, 組 5, 番 7 and ﾃｰﾌﾞﾙ名 物理 and leaves 得点 and 時間 without values. First case:
    // 5 + 7 = 12 is not under 10, so 組 and 番 are refused, whether written "组" or [番]. Second: 年 >
    // 5 and ﾃｰﾌﾞﾙ名 = '化学' are false; '(' <> 得点 compares with no value and refuses nothing. The
    // parentheses in the constraint name and the literal stand outside the checked fields.
    const struct
    {
        const char *what;
        const char *rules;
        QStringList refused;
    } cases[] = {
        {"one check on two fields", "ALTER TABLE T_成績記録 ADD COLUMN x INTEGER CHECK (\"組\" + [番] < 10);", {"組", "番"}},
        {"two checks refusing, one passing",
         "ALTER TABLE T_成績記録 ADD COLUMN x INTEGER CONSTRAINT \"a (b)\" CHECK (年 > 5) CHECK ('(' <> 得点) "
         "CHECK (ﾃｰﾌﾞﾙ名 = '化学');",
         {"年", "ﾃｰﾌﾞﾙ名"}},
        {"a check on a field left without a value, and a trigger",
         "ALTER TABLE T_成績記録 ADD COLUMN x INTEGER CHECK (時間 <> '10分'); "
         "CREATE TRIGGER r BEFORE INSERT ON T_成績記録 BEGIN SELECT RAISE(ABORT, 'no'); END;",
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder file;
        // The third case's check on 時間 has no value to test, so only the trigger refuses, and a
        // trigger names no field.
        runSql(file.gradeDbPath(), QString::fromUtf8(c.rules));
        auto opened = engine::Database::open(file.gradeDbPath());
        auto records = opened->openRecordset(QStringLiteral("T_成績記録"));
        records.addNew();
        records.setField(QStringLiteral("氏名"), QStringLiteral("乙"));
        records.setField(QStringLiteral("年"), 3);
        records.setField(QStringLiteral("組"), 5);
        records.setField(QStringLiteral("番"), 7);
        records.setField(QStringLiteral("ﾃｰﾌﾞﾙ名"), QStringLiteral("物理"));
        try {
            records.update();
            ADD_FAILURE() << "the record was not refused";
        } catch (const engine::EngineError &error) {
            EXPECT_EQ(error.number(), engine::ErrorNo::RefusedByRule);
            // Joined with '|' so that order and count are compared together, and the empty list
            // gives "".
            EXPECT_EQ(error.refusedFields().join(u'|').toStdString(), c.refused.join(u'|').toStdString());
        }
        // A fresh recordset counts the whole table: the refused record left nothing behind.
        EXPECT_EQ(opened->openRecordset(QStringLiteral("T_成績記録")).recordCount(), 0);
    }
}
