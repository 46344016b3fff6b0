// Stored queries: kept in the file with their text as written, and run as written.
#include "engine/Database.h"
#include "engine/EngineTestSupport.h"
#include "engine/FieldValue.h"
#include "support/GradeFileFixture.h"
#include "support/SqlFile.h"

namespace {

// The program's three query texts, exactly as its routines write them.
QString rankingQueryText(int lesson)
{
    // Nine fields, two renamed with AS, so a recordset of this query names its columns 学習時間 and 実
    // 施 日. Rows are kept to ranks of 20 or less in the given lesson and sorted by rank. The lesson
    // is spliced in as digits: 23 gives "((T_成績記録.ProNo) = 23))".
    return QStringLiteral("SELECT DISTINCTROW T_成績記録.順位, T_成績記録.年, T_成績記録.組, T_成績記録.番, "
                          "T_成績記録.氏名, T_成績記録.得点, T_成績記録.時間 AS [学習時間], T_成績記録.日付 AS "
                          "[実 施 日], T_成績記録.ﾃｰﾌﾞﾙ名")
           + QStringLiteral(" From T_成績記録")
           + QStringLiteral(" Where (((T_成績記録.順位) <= 20) And ((T_成績記録.ProNo) = ")
           + QString::number(lesson) + QStringLiteral("))") + QStringLiteral(" ORDER BY T_成績記録.順位;");
}

QString printQueryText(int lesson)
{
    // All ten fields including ProNo, with no renames. Rows are limited to the lesson and sorted
    // by year, then class, then number.
    return QStringLiteral("SELECT DISTINCTROW T_成績記録.年, T_成績記録.組, T_成績記録.番, T_成績記録.氏名, "
                          "T_成績記録.得点, T_成績記録.順位, T_成績記録.時間, T_成績記録.日付, "
                          "T_成績記録.ﾃｰﾌﾞﾙ名, T_成績記録.ProNo")
           + QStringLiteral(" From T_成績記録") + QStringLiteral(" Where (((T_成績記録.ProNo) = ")
           + QString::number(lesson) + QStringLiteral("))")
           + QStringLiteral(" ORDER BY T_成績記録.年, T_成績記録.組, T_成績記録.番;");
}

QString clearQueryText(int lesson)
{
    // A DELETE with a field list after DELETE DISTINCTROW. Run through execute, it removes only
    // the given lesson's records (four for lesson 23 below).
    return QStringLiteral("DELETE DISTINCTROW T_成績記録.*, T_成績記録.ProNo From T_成績記録 WHERE "
                          "(((T_成績記録.ProNo)=")
           + QString::number(lesson) + QStringLiteral("));");
}

// Each test starts from a fresh program folder whose grade file holds four records of lesson 23
// and one of lesson 24.
class StoredQueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = engine::Database::open(folder.gradeDbPath());
        // Fields in order: lesson, year, class, number, name, score. Sorted by year, class and
        // number, lesson 23 reads 二 (1-1-2), 九 (1-1-9), 一 (1-2-1), 五 (2-1-5), which is the order
        // the print query test expects.
        appendGrades(*db, {{23, 2, 1, 5, QStringLiteral("五"), 70},
                           {23, 1, 2, 1, QStringLiteral("一"), 90},
                           {23, 1, 1, 9, QStringLiteral("九"), 80},
                           {24, 1, 1, 1, QStringLiteral("他"), 99},
                           {23, 1, 1, 2, QStringLiteral("二"), 60}});
        // Ranks as ranking leaves them: 90 first ... 60 fourth, the 70 and 24's record off the list.
        setRanks({{2, 1}, {3, 2}, {1, 21}, {5, 4}});
    }

    // Numbers the records 1, 2, … in the order the table's recordset returns them, and gives each
    // position named in a pair its rank. A position past the last record changes nothing, and if
    // two pairs name one record, the later rank stands.
    void setRanks(std::initializer_list<std::pair<int, int>> recordAndRank)
    {
        auto records = db->openRecordset(QStringLiteral("T_成績記録"));
        int record = 1;
        for (records.moveFirst(); !records.eof(); records.moveNext(), ++record) {
            for (const auto &[which, rank] : recordAndRank) {
                if (which == record) {
                    records.edit();
                    records.setField(QStringLiteral("順位"), rank);
                    records.update();
                }
            }
        }
    }

    // Creates the query under the name, then sets its text. createQuery fails with ObjectExists if
    // a query or a table already holds that name.
    void store(const QString &name, const QString &text)
    {
        db->createQuery(name);
        db->setQuerySql(name, text);
    }

    // Members are destroyed in reverse order, so the database is released before the folder.
    TestProgramFolder folder;
    std::unique_ptr<engine::Database> db;
};

} // namespace

TEST_F(StoredQueryTest, RankingQuerySelectsRanksUpToTwentyInRankOrder)
{
    store(QStringLiteral("Q_成績ﾗﾝｷﾝｸﾞ4711"), rankingQueryText(23));
    // The stored text comes back exactly as written, DISTINCTROW and brackets included.
    EXPECT_EQ(db->querySql(QStringLiteral("Q_成績ﾗﾝｷﾝｸﾞ4711")), rankingQueryText(23));
    auto rows = db->openRecordset(QStringLiteral("Q_成績ﾗﾝｷﾝｸﾞ4711"));
    EXPECT_EQ(rows.fieldNames(),
              (QStringList{QStringLiteral("順位"), QStringLiteral("年"), QStringLiteral("組"), QStringLiteral("番"),
                           QStringLiteral("氏名"), QStringLiteral("得点"), QStringLiteral("学習時間"),
                           QStringLiteral("実 施 日"), QStringLiteral("ﾃｰﾌﾞﾙ名")}));
    QStringList names;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        names.append(engine::toText(rows.field(QStringLiteral("氏名"))));
    // Ranks 1, 2 and 4 in rank order. 五, with rank 21, and the lesson 24 record fall outside.
    EXPECT_EQ(names, (QStringList{QStringLiteral("一"), QStringLiteral("九"), QStringLiteral("二")}));
    rows.moveFirst();
    EXPECT_EQ(engine::toDate(rows.field(QStringLiteral("実 施 日"))), QDate(2026, 12, 14));
    EXPECT_EQ(engine::toText(rows.field(QStringLiteral("学習時間"))), QStringLiteral("5分"));
}

TEST_F(StoredQueryTest, PrintQuerySelectsTheLessonByYearClassAndNumber)
{
    store(QStringLiteral("Q_成績の印刷"), printQueryText(23));
    auto rows = db->openRecordset(QStringLiteral("Q_成績の印刷"));
    rows.moveLast();
    // The four lesson 23 records; lesson 24's record is left out.
    EXPECT_EQ(rows.recordCount(), 4);
    QStringList names;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        names.append(engine::toText(rows.field(QStringLiteral("氏名"))));
    EXPECT_EQ(names, (QStringList{QStringLiteral("二"), QStringLiteral("九"), QStringLiteral("一"),
                                  QStringLiteral("五")}));
    rows.moveFirst();
    EXPECT_EQ(engine::toText(rows.field(QStringLiteral("ﾃｰﾌﾞﾙ名"))), QStringLiteral("レッスン23"));
}

TEST_F(StoredQueryTest, ClearingQueryDeletesOnlyItsLesson)
{
    store(QStringLiteral("YQ成績記録初期化"), clearQueryText(23));
    // Four: the rows of lesson 23, the only ones the query's condition matches.
    EXPECT_EQ(db->execute(QStringLiteral("YQ成績記録初期化")), 4);
    EXPECT_EQ(countGrades(*db, 23), 0);
    EXPECT_EQ(countGrades(*db, 24), 1);
    EXPECT_EQ(db->querySql(QStringLiteral("YQ成績記録初期化")), clearQueryText(23));
}

TEST_F(StoredQueryTest, QueriesAreNamedOnceListedAndDeletedByName)
{
    store(QStringLiteral("Q_成績の印刷"), printQueryText(23));
    store(QStringLiteral("Q_成績ﾗﾝｷﾝｸﾞ1"), rankingQueryText(23));
    EXPECT_EQ(db->queryNames(), (QStringList{QStringLiteral("Q_成績の印刷"), QStringLiteral("Q_成績ﾗﾝｷﾝｸﾞ1")}));
    // A name is refused while a query or a table holds it, a select query cannot be executed, and
    // a deleted query is gone both for deleting and for opening.
    EXPECT_ENGINE_ERROR(db->createQuery(QStringLiteral("Q_成績の印刷")), engine::ErrorNo::ObjectExists);
    EXPECT_ENGINE_ERROR(db->createQuery(QStringLiteral("T_成績記録")), engine::ErrorNo::ObjectExists);
    EXPECT_ENGINE_ERROR(db->execute(QStringLiteral("Q_成績の印刷")), engine::ErrorNo::NotActionQuery);
    db->deleteQuery(QStringLiteral("Q_成績の印刷"));
    EXPECT_ENGINE_ERROR(db->deleteQuery(QStringLiteral("Q_成績の印刷")), engine::ErrorNo::ItemNotFound);
    EXPECT_ENGINE_ERROR(db->openRecordset(QStringLiteral("Q_成績の印刷")), engine::ErrorNo::TableNotFound);

    // The query is in the file: another connection sees it.
    auto other = engine::Database::open(folder.gradeDbPath());
    // Only the remaining query: the deletion is in the file too.
    EXPECT_EQ(other->queryNames(), (QStringList{QStringLiteral("Q_成績ﾗﾝｷﾝｸﾞ1")}));
}

TEST_F(StoredQueryTest, QueryOfAFileWithoutAStoreIsMadeInIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.db"));
    // A file made with plain SQL only, with one table and one row and no stored queries yet;
    // createQuery must work on it all the same.
    makeDatabaseFile(path, QStringLiteral("CREATE TABLE t (a SMALLINT); INSERT INTO t VALUES (1);"));
    auto plain = engine::Database::open(path);
    EXPECT_TRUE(plain->queryNames().isEmpty());
    plain->createQuery(QStringLiteral("Q"));
    plain->setQuerySql(QStringLiteral("Q"), QStringLiteral("SELECT DISTINCTROW t.a From t;"));
    auto rows = plain->openRecordset(QStringLiteral("Q"));
    EXPECT_EQ(engine::toInt16(rows.field(QStringLiteral("a"))), 1);
}
