// The question database as the build makes it: every table keeps the rules its lesson relies on,
// and a fault in the data is reported with its table, row and field.
#include "QuestionDataRules.h"
#include "QuestionTable.h"

#include "common/Lessons.h"
#include "engine/Database.h"
#include "lessons/LessonTable.h"
#include "support/SqlFile.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// One parameter of the table test: the gtest name suffix, the table, its least row count, the
// fields that must hold text and 16-bit numbers, and the table's own check, run after the common
// one.
struct TableRules
{
    const char *testName;
    QString table;
    int minimumRows;
    QStringList textFields;
    QStringList numberFields;
    std::function<void(QuestionTable &)> check;
};

const std::vector<TableRules> &allTableRules()
{
    using namespace QuestionDataRules;
    const QString no = QStringLiteral("問題No");
    // Built once on the first call; the test instantiation, the lesson test and the fault test all
    // get this same vector.
    static const std::vector<TableRules> rules = {
        {"Settings", QStringLiteral("ValTeble"), 1, {QStringLiteral("ValName"), QStringLiteral("ValSname")},
         {QStringLiteral("pathflag")}, checkSettingsRow},
        {"Crystals", QStringLiteral("結晶の種類と性質"), 40, {QStringLiteral("問題文"), QStringLiteral("選択文")},
         {no, QStringLiteral("解答")}, checkCrystals},
        {"Atoms", QStringLiteral("原子の構造"), 45, {QStringLiteral("元素記号"), QStringLiteral("元素")},
         {no, QStringLiteral("原子番号"), QStringLiteral("質量数"), QStringLiteral("Ｋ殻"), QStringLiteral("Ｌ殻"),
          QStringLiteral("Ｍ殻"), QStringLiteral("Ｎ殻"), QStringLiteral("価電子")},
         checkAtoms},
        {"Cations", QStringLiteral("T_陽イオン"), 10,
         {QStringLiteral("ｲｵﾝ式1"), QStringLiteral("ｲｵﾝ式2"), QStringLiteral("ｲｵﾝ名")},
         {no, QStringLiteral("ｲｵﾝ価"), QStringLiteral("ｲｵﾝﾀｲﾌﾟ1"), QStringLiteral("ｲｵﾝﾀｲﾌﾟ2")}, checkCations},
        {"Anions", QStringLiteral("T_陰イオン"), 10,
         {QStringLiteral("ｲｵﾝ式1"), QStringLiteral("ｲｵﾝ式2"), QStringLiteral("ｲｵﾝ名")},
         {no, QStringLiteral("ｲｵﾝ価"), QStringLiteral("ｲｵﾝﾀｲﾌﾟ1"), QStringLiteral("ｲｵﾝﾀｲﾌﾟ2")}, checkAnions},
        {"PeriodicTable", QStringLiteral("元素の周期表"), 60, {QStringLiteral("問題文"), QStringLiteral("解")},
         {no, QStringLiteral("Image")}, checkPeriodicTable},
        {"Molecules", QStringLiteral("分子の構造"), 27,
         {QStringLiteral("分子名"), QStringLiteral("分子式"), QStringLiteral("極性"), QStringLiteral("立体構造")},
         {no, QStringLiteral("共有電子対"), QStringLiteral("非共有電子対"), QStringLiteral("価標数"),
          QStringLiteral("単結合"), QStringLiteral("二重結合"), QStringLiteral("三重結合"), QStringLiteral("ｲﾒｰｼﾞNo"),
          QStringLiteral("ｲﾒｰｼﾞNo2")},
         checkMolecules},
    };
    return rules;
}

// Every fault found in one table of the database file.
QStringList faultsOf(engine::Database &db, const TableRules &rules)
{
    // Opening the table already reads every row, and a read failure is recorded as a fault.
    QuestionTable table(db, rules.table);
    // The rules run only on a table that was read without fault, so an unreadable table reports
    // just that one fault.
    if (table.faults().isEmpty()) {
        QuestionDataRules::checkNumberedAndFilled(table, rules.minimumRows, rules.textFields, rules.numberFields);
        rules.check(table);
    }
    return table.faults();
}

class BuiltQuestionData : public ::testing::TestWithParam<TableRules>
{
};

} // namespace

TEST_P(BuiltQuestionData, TableKeepsItsRules)
{
    const TableRules &rules = GetParam();
    // Each parameter opens the built database afresh.
    auto db = engine::Database::open(TestProgramFolder::builtFile(QStringLiteral("qkdmupo.pro")));
    const QStringList faults = faultsOf(*db, rules);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The names come out as QuestionData/BuiltQuestionData.TableKeepsItsRules/Settings, one for each
// entry of allTableRules().
INSTANTIATE_TEST_SUITE_P(QuestionData, BuiltQuestionData, ::testing::ValuesIn(allTableRules()),
                         [](const ::testing::TestParamInfo<TableRules> &info) { return std::string(info.param.testName); });

// Every lesson of the catalogue draws from tables that the rules above cover, and each holds at
// least as many questions as the lesson draws before its list of drawn numbers starts afresh.
TEST(BuiltQuestionDataOfLessons, EachLessonsTablesAreCheckedAndHoldWhatItDraws)
{
    auto db = engine::Database::open(TestProgramFolder::builtFile(QStringLiteral("qkdmupo.pro")));
    for (int i = 0; i < common::kLessonCount; ++i) {
        const lessons::LessonWindowInfo &lesson = lessons::lessonWindowInfo(i);
        SCOPED_TRACE(lesson.windowName);
        int tables = 0;
        // Null entries in questionTables are skipped and not counted.
        for (const char *name : lesson.questionTables) {
            if (!name)
                continue;
            ++tables;
            const QString tableName = QString::fromUtf8(name);
            EXPECT_TRUE(std::any_of(allTableRules().cbegin(), allTableRules().cend(),
                                    [&](const TableRules &rules) { return rules.table == tableName; }))
                << name << " has no rules in allTableRules()";
            // The table is only read here; its rules are checked by the parameterised test above.
            QuestionTable table(*db, tableName);
            EXPECT_TRUE(table.faults().isEmpty()) << table.faults().join(QLatin1Char('\n')).toStdString();
            // A drawLimit of 0 still asks for one row; with a drawLimit of 10, the table needs at
            // least 10 rows.
            EXPECT_GE(table.rows().size(), std::max<int>(lesson.drawLimit, 1)) << name;
        }
        EXPECT_GE(tables, 1) << "a lesson draws from at least one table";
    }
}

TEST(QuestionDataFaults, EachFaultNamesTableRowAndField)
{
    QTemporaryDir dir;
    // The changes go to a copy in a temporary folder, so the built file stays as the other tests
    // expect it.
    const QString path = dir.filePath(QStringLiteral("qkdmupo.pro"));
    ASSERT_TRUE(QFile::copy(TestProgramFolder::builtFile(QStringLiteral("qkdmupo.pro")), path));
    // This lets the changes be written even when the copy keeps a read-only permission from the
    // built file.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    const struct
    {
        const char *sql;
        // A part of a fault line, not the whole line: some cases give the table, row and field,
        // others only the tail of the message.
        const char *expected;
    } cases[] = {
        {R"(UPDATE "ValTeble" SET "ValName" = NULL)", "ValTeble, row 1, ValName: empty"},
        {R"(DELETE FROM "結晶の種類と性質" WHERE "問題No" = 7)", "結晶の種類と性質, 問題No 7, 問題No: missing"},
        {R"(UPDATE "結晶の種類と性質" SET "解答" = 5 WHERE "問題No" = 3)", "結晶の種類と性質, 問題No 3, 解答"},
        {"UPDATE \"結晶の種類と性質\" SET \"選択文\" = '1.原子\u30003.分子' WHERE \"問題No\" = 4",
         "結晶の種類と性質, 問題No 4, 選択文"},
        {R"(UPDATE "原子の構造" SET "価電子" = 8 WHERE "元素記号" = 'Ｎｅ')", "価電子: 8, expected 0"},
        {R"(UPDATE "原子の構造" SET "Ｋ殻" = 1 WHERE "問題No" = 10)", "原子の構造, 問題No 10, Ｌ殻: filled before"},
        {R"(UPDATE "原子の構造" SET "質量数" = 'abc' WHERE "問題No" = 1)", "原子の構造, 問題No 1, 質量数: not a 16-bit"},
        {R"(UPDATE "原子の構造" SET "元素記号" = 'Ｃ' WHERE "問題No" = 2)", "原子の構造, 問題No 2, 元素記号"},
        {R"(UPDATE "T_陽イオン" SET "ｲｵﾝ式1" = 'Na' WHERE "問題No" = 2)", "T_陽イオン, 問題No 2, ｲｵﾝ式1"},
        {R"(UPDATE "T_陰イオン" SET "ｲｵﾝ価" = 3 WHERE "問題No" = 7)", "T_陰イオン, 問題No 7, ｲｵﾝ式2"},
        {R"(UPDATE "元素の周期表" SET "解" = 'サ･シ' WHERE "問題No" = 1)", "元素の周期表, 問題No 1, 解"},
        {R"(UPDATE "元素の周期表" SET "解" = 'Ｈｅ' WHERE "解" = 'Ｐｂ')", "no question is answered by \"Ｐｂ\""},
        {R"(UPDATE "分子の構造" SET "単結合" = 70000 WHERE "問題No" = 2)", "分子の構造, 問題No 2, 単結合: not a 16-bit"},
        {R"(UPDATE "分子の構造" SET "ｲﾒｰｼﾞNo2" = 5 WHERE "問題No" = 1)", "分子の構造, 問題No 1, ｲﾒｰｼﾞNo2"},
        {R"(UPDATE "分子の構造" SET "立体構造" = 'V字形' WHERE "問題No" = 8)", "分子の構造, 問題No 8, 立体構造"},
        {R"(UPDATE "分子の構造" SET "ｲﾒｰｼﾞNo" = 12 WHERE "問題No" = 10)", "分子の構造, 問題No 10, ｲﾒｰｼﾞNo"},
    };
    // Every change is applied to the one copy before anything is checked, so each expected fault
    // must still show among the faults of all the changes together.
    for (const auto &c : cases)
        runSql(path, QString::fromUtf8(c.sql));

    auto db = engine::Database::open(path);
    QStringList faults;
    // Faults from every table with rules are gathered into one list.
    for (const TableRules &rules : allTableRules())
        faults += faultsOf(*db, rules);
    const std::string found = faults.join(QLatin1Char('\n')).toStdString();
    for (const auto &c : cases) {
        // A case passes when any fault contains its expected text.
        const bool named = std::any_of(faults.cbegin(), faults.cend(), [&](const QString &fault) {
            return fault.contains(QString::fromUtf8(c.expected));
        });
        EXPECT_TRUE(named) << "after " << c.sql << "\nno fault names \"" << c.expected << "\"; found:\n" << found;
    }
}
