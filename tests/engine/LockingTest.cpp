// Optimistic locking: a record changed through another connection between edit and update
// is not overwritten.
#include "engine/Database.h"
#include "engine/EngineTestSupport.h"
#include "engine/FieldValue.h"
#include "support/GradeFileFixture.h"

// mine reads 甲 (50) first through a recordset sorted by 得点 DESC. theirs then raises that record to
// 55 through another connection, so mine's edit is refused. 乙 (40), which nobody touched, takes
// rank 2.
TEST(Locking, RecordChangedByAnotherConnectionIsNotOverwritten)
{
    TestProgramFolder folder;
    auto mine = engine::Database::open(folder.gradeDbPath());
    appendGrades(*mine, {{25, 1, 1, 1, QStringLiteral("甲"), 50}, {25, 1, 1, 2, QStringLiteral("乙"), 40}});

    auto table = mine->openRecordset(QStringLiteral("T_成績記録"), engine::RecordsetType::Dynaset);
    table.setSort(QStringLiteral("[得点] DESC "));
    auto ranking = table.openRecordset();
    ranking.moveFirst();

    auto theirs = engine::Database::open(folder.gradeDbPath());
    auto other = theirs->openRecordset(QStringLiteral("T_成績記録"));
    other.moveFirst();
    other.edit();
    other.setField(QStringLiteral("得点"), 55);
    other.update();

    ranking.edit();
    ranking.setField(QStringLiteral("順位"), 1);
    EXPECT_ENGINE_ERROR(ranking.update(), engine::ErrorNo::ChangedByOtherUser);

    // The other record was not touched by anyone: it takes its rank.
    ranking.moveNext();
    ranking.edit();
    ranking.setField(QStringLiteral("順位"), 2);
    ranking.update();

    auto check = theirs->openRecordset(QStringLiteral("T_成績記録"));
    check.moveFirst();
    EXPECT_EQ(engine::toInt32(check.field(QStringLiteral("得点"))), 55);
    EXPECT_FALSE(check.field(QStringLiteral("順位")).isValid());
    check.moveNext();
    EXPECT_EQ(engine::toInt16(check.field(QStringLiteral("順位"))), 2);
}

// update and setField without edit or addNew are refused; a recordset opened on a stored query
// refuses both edit and addNew.
TEST(Locking, UpdateWithoutEditAndEditsOfQueriesAreRefused)
{
    TestProgramFolder folder;
    auto db = engine::Database::open(folder.gradeDbPath());
    appendGrades(*db, {{25, 1, 1, 1, QStringLiteral("甲"), 50}});
    auto table = db->openRecordset(QStringLiteral("T_成績記録"));
    EXPECT_ENGINE_ERROR(table.update(), engine::ErrorNo::UpdateWithoutEdit);
    EXPECT_ENGINE_ERROR(table.setField(QStringLiteral("得点"), 1), engine::ErrorNo::UpdateWithoutEdit);
    db->createQuery(QStringLiteral("Q"));
    db->setQuerySql(QStringLiteral("Q"), QStringLiteral("SELECT T_成績記録.得点 From T_成績記録;"));
    auto query = db->openRecordset(QStringLiteral("Q"));
    EXPECT_ENGINE_ERROR(query.edit(), engine::ErrorNo::ReadOnly);
    EXPECT_ENGINE_ERROR(query.addNew(), engine::ErrorNo::ReadOnly);
}

// records reads before any change. Then own, on the same connection, changes row 3 (丙, 30 to 31),
// and theirs changes row 2 (乙, 40 to 45). Both rows are refused although records reaches them only
// after the changes and inside a transaction begun later. Row 1 takes rank 1.
TEST(Locking, InsideATransactionAChangeMadeBeforeItIsStillCaught)
{
    TestProgramFolder folder;
    auto mine = engine::Database::open(folder.gradeDbPath());
    appendGrades(*mine, {{25, 1, 1, 1, QStringLiteral("甲"), 50},
                         {25, 1, 1, 2, QStringLiteral("乙"), 40},
                         {25, 1, 1, 3, QStringLiteral("丙"), 30}});
    auto records = mine->openRecordset(QStringLiteral("T_成績記録"), engine::RecordsetType::Dynaset);
    records.moveFirst(); // read before anyone changes anything

    // This connection's own change through another recordset counts as a change too.
    auto own = mine->openRecordset(QStringLiteral("T_成績記録"));
    own.moveLast();
    own.edit();
    own.setField(QStringLiteral("得点"), 31);
    own.update();

    auto theirs = engine::Database::open(folder.gradeDbPath());
    auto other = theirs->openRecordset(QStringLiteral("T_成績記録"));
    other.moveFirst();
    other.moveNext();
    other.edit();
    other.setField(QStringLiteral("得点"), 45);
    other.update();

    mine->beginTransaction();
    const int expected[] = {0, engine::ErrorNo::ChangedByOtherUser, engine::ErrorNo::ChangedByOtherUser};
    // moveNext runs after each pass, so pass i edits row i + 1.
    for (int i = 0; i < 3; ++i, records.moveNext()) {
        records.edit();
        records.setField(QStringLiteral("順位"), i + 1);
        if (expected[i] == 0)
            records.update();
        else
            EXPECT_ENGINE_ERROR(records.update(), expected[i]);
    }
    mine->commit();

    auto check = theirs->openRecordset(QStringLiteral("T_成績記録"));
    check.moveFirst();
    EXPECT_EQ(engine::toInt16(check.field(QStringLiteral("順位"))), 1);
    check.moveNext();
    EXPECT_FALSE(check.field(QStringLiteral("順位")).isValid());
    EXPECT_EQ(engine::toInt32(check.field(QStringLiteral("得点"))), 45);
}
