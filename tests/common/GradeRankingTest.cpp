// Ranking a lesson's grade records and storing its best-twenty query.
#include "GradeTestSupport.h"
#include "support/ProgressWatch.h"

#include "common/AppState.h"
#include "common/GradeRanking.h"
#include "engine/FieldValue.h"
#include "platform/MessageBox.h"
#include "platform/ProgramInfo.h"
#include "support/GradeFileFixture.h"
#include "support/PeerProcess.h"
#include "support/SqlFile.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kPrefix = QStringLiteral("Q_成績ﾗﾝｷﾝｸﾞ");

class Ranking : public ::testing::Test
{
protected:
    void SetUp() override { folder.openDatabasesAsAtStartUp(); }
    void TearDown() override { common::setRankingReadObserver({}); }

    engine::Database &db() { return common::appState().gradeDb(); }

    void clearGrades()
    {
        const QString clear = QStringLiteral("YQ_test_clear");
        if (!db().hasQuery(clear)) {
            db().createQuery(clear);
            db().setQuerySql(clear, QStringLiteral("DELETE FROM T_成績記録;"));
        }
        db().execute(clear);
    }

    // Appends records of lesson 22 named p0, p1 ... with the given scores.
    void appendScores(const QVector<int> &scores)
    {
        for (int i = 0; i < scores.size(); ++i)
            appendGrade(db(), {22, 1, 1, i + 1, QStringLiteral("p%1").arg(i), scores[i]});
    }

    // The stored rank of each record of lesson 22, in the order appended; -1 for none.
    QVector<int> storedRanks()
    {
        QVector<int> ranks;
        for (const QVariantMap &grade : storedGrades(folder.gradeDbPath(), 22)) {
            const QVariant rank = grade.value(QStringLiteral("順位"));
            ranks.append(rank.isNull() ? -1 : rank.toInt());
        }
        return ranks;
    }

    // Logs the row id of every record whose 順位 is written into the file, whoever writes it, in
    // the order written.
    void logRankWrites()
    {
        runSql(folder.gradeDbPath(),
               QStringLiteral("CREATE TABLE rank_writes (id INTEGER); "
                              "CREATE TRIGGER log_rank_writes AFTER UPDATE OF \"順位\" ON \"T_成績記録\" "
                              "BEGIN INSERT INTO rank_writes VALUES (NEW.rowid); END;"));
    }
    // The row ids logged so far, in the order written.
    QVector<qlonglong> rankWritesLogged()
    {
        QVector<qlonglong> ids;
        auto log = db().openRecordset(QStringLiteral("rank_writes"));
        if (log.recordCount() == 0)
            return ids;
        for (log.moveFirst(); !log.eof(); log.moveNext())
            ids.append(log.field(QStringLiteral("id")).toLongLong());
        return ids;
    }

    void expectOnePlainBox(const QString &text)
    {
        ASSERT_EQ(boxes.requests().size(), 1);
        EXPECT_EQ(boxes.requests()[0].text, text);
        EXPECT_EQ(boxes.requests()[0].title, platform::programTitle());
        EXPECT_EQ(boxes.requests()[0].icon, platform::MsgIcon::None);
    }

    TestProgramFolder folder;
    platform::MessageBox::Recorder boxes;
};

TEST_F(Ranking, CompetitionRanksByScoreOverEveryRecordOfTheLesson)
{
    QVector<int> twentyTwo;
    QVector<int> twentyTwoRanks;
    for (int i = 0; i < 18; ++i) {
        twentyTwo.append(100 - i);
        twentyTwoRanks.append(i + 1);
    }
    for (int i = 0; i < 4; ++i) {
        twentyTwo.append(10);
        twentyTwoRanks.append(19);
    }
    const struct
    {
        const char *label;
        QVector<int> scores;
        QVector<int> ranks;
    } cases[] = {
        {"ties share a rank, the next skips", {90, 80, 80, 80, 70}, {1, 2, 2, 2, 5}},
        {"all equal", {60, 60, 60}, {1, 1, 1}},
        {"stored out of order", {70, 90, 0, 80, 90}, {4, 1, 5, 3, 1}},
        {"twenty-two records", twentyTwo, twentyTwoRanks},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        clearGrades();
        appendScores(c.scores);
        appendGrade(db(), {23, 1, 1, 1, QStringLiteral("other lesson"), 100});
        boxes.clear();

        common::RankSeiseki(22);

        EXPECT_EQ(storedRanks(), c.ranks);
        EXPECT_TRUE(storedGrades(folder.gradeDbPath(), 23).first().value(QStringLiteral("順位")).isNull())
            << "another lesson is not ranked";
        EXPECT_TRUE(boxes.requests().isEmpty());
    }
}

// A lesson of more records than a 16-bit number counts is ranked to its last record, in a grade
// file made now and in one made while 順位 was a 16-bit field; the older file keeps working for
// saving afterwards.
TEST_F(Ranking, ALessonOfMoreThan32767RecordsIsRankedWhole)
{
    constexpr int kRecords = 32770;
    const struct
    {
        const char *label;
        const char *rankType;
    } cases[] = {{"a grade file made now", nullptr}, {"a grade file made while 順位 was 16-bit", "SMALLINT"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        common::appState().setGradeDb(nullptr);
        QString sql;
        if (c.rankType)
            sql += QStringLiteral("DROP TABLE T_成績記録;"
                                  "CREATE TABLE \"T_成績記録\" (\"ProNo\" SMALLINT, \"年\" SMALLINT, \"組\" SMALLINT,"
                                  " \"番\" SMALLINT, \"氏名\" TEXT NOT NULL CHECK (\"氏名\" <> ''), \"得点\" INTEGER,"
                                  " \"順位\"       %1, \"時間\" TEXT, \"日付\" DATE, \"ﾃｰﾌﾞﾙ名\" TEXT);")
                       .arg(QLatin1String(c.rankType));
        else
            sql += QStringLiteral("DELETE FROM T_成績記録;");
        // Every record a score of its own, the first one highest.
        sql += QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO T_成績記録 (ProNo, 年, 組, 番, 氏名, 得点) "
                              "SELECT 22, 1, 1, i % 1000, 'p' || i, 100000 - i FROM n;")
                   .arg(kRecords);
        runSql(folder.gradeDbPath(), sql);
        folder.openDatabasesAsAtStartUp();
        boxes.clear();

        common::RankSeiseki(22);

        EXPECT_TRUE(boxes.requests().isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
        const QVector<int> ranks = storedRanks();
        ASSERT_EQ(ranks.size(), kRecords);
        for (int i = 0; i < kRecords; ++i)
            ASSERT_EQ(ranks[i], i + 1) << "record " << i;
        appendGrade(db(), {22, 1, 1, 1, QStringLiteral("佐藤"), 1});
        common::RankSeiseki(22);
        EXPECT_EQ(storedRanks().last(), kRecords + 1);
        EXPECT_TRUE(boxes.requests().isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    }
}

// Ranking stores only the ranks that change: the records whose rank is already right are not
// written, so a ranking repeated with nothing saved in between writes nothing.
TEST_F(Ranking, WritesOnlyTheRanksThatChange)
{
    // Counts the writes of 順位 into the file, whoever makes them.
    logRankWrites();
    auto rankWrites = [this] { return int(rankWritesLogged().size()); };
    const struct
    {
        const char *label;
        QVector<int> added; // the scores saved since the first ranking
        QString fixture;    // SQL run on the file since the first ranking
        QVector<int> ranks;
        int writes;
    } cases[] = {
        {"nothing changed", {}, {}, {1, 2, 2, 4}, 0},
        {"one record saved at the bottom", {10}, {}, {1, 2, 2, 4, 5}, 1},
        {"one record saved second moves three", {85}, {}, {1, 3, 3, 5, 2}, 4},
        {"a rank taken away", {}, QStringLiteral("UPDATE \"T_成績記録\" SET \"順位\" = NULL WHERE \"氏名\" = 'p1'"),
         {1, 2, 2, 4}, 1},
        {"a rank stored as text or a fraction",
         {},
         QStringLiteral("UPDATE \"T_成績記録\" SET \"順位\" = CASE \"氏名\" WHEN 'p0' THEN 'first' WHEN 'p3' "
                        "THEN 4.5 ELSE \"順位\" END"),
         {1, 2, 2, 4},
         2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        clearGrades();
        appendScores({90, 80, 80, 70});
        common::RankSeiseki(22);
        for (int score : c.added)
            appendGrade(db(), {22, 1, 1, 9, QStringLiteral("p9"), score});
        if (!c.fixture.isEmpty())
            runSql(folder.gradeDbPath(), c.fixture);
        const int writesBefore = rankWrites();

        common::RankSeiseki(22);

        EXPECT_EQ(storedRanks(), c.ranks);
        EXPECT_EQ(rankWrites() - writesBefore, c.writes);
        EXPECT_TRUE(boxes.requests().isEmpty());
    }
}

// The changed ranks are stored in the order the file holds the records, each record once, and
// give the same ranks as the score order: the records are neither stored nor sorted by score.
TEST_F(Ranking, ChangedRanksAreStoredInTheOrderTheFileHoldsTheRecords)
{
    logRankWrites();
    auto writtenRowIds = [this] {
        const QVector<qlonglong> ids = rankWritesLogged();
        runSql(folder.gradeDbPath(), QStringLiteral("DELETE FROM rank_writes"));
        return ids;
    };
    appendScores({40, 90, 70, 90, 10, 70, 85});
    appendGrade(db(), {23, 1, 1, 1, QStringLiteral("other lesson"), 100});
    appendScores({95});

    common::RankSeiseki(22);

    EXPECT_EQ(storedRanks(), (QVector<int>{7, 2, 5, 2, 8, 5, 4, 1}));
    QVector<qlonglong> ids = writtenRowIds();
    EXPECT_EQ(ids.size(), 8);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "each record written once";

    appendScores({80}); // ranks 5 and below move down one
    common::RankSeiseki(22);
    EXPECT_EQ(storedRanks(), (QVector<int>{8, 2, 6, 2, 9, 6, 4, 1, 5}));
    ids = writtenRowIds();
    EXPECT_EQ(ids.size(), 5);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_TRUE(boxes.requests().isEmpty());
}

// A score that holds no value stops the ranking where the score order reaches it: the ranks of
// the records before it are stored, the failure is told, and the other records keep no rank.
TEST_F(Ranking, ScoreWithoutAValueStopsTheRankingWithTheRanksBeforeItStored)
{
    appendScores({70, 50, 90, 60});
    runSql(folder.gradeDbPath(), QStringLiteral("UPDATE \"T_成績記録\" SET \"得点\" = NULL WHERE \"氏名\" = 'p1'"));

    common::RankSeiseki(22);

    EXPECT_EQ(storedRanks(), (QVector<int>{2, -1, 1, 3})) << "no value sorts last";
    expectOnePlainBox(QStringLiteral("値のないフィールドは使えません（Null の使い方が不正です）。"));
}

// Ranking holds the grade file's write lock from its read to its last rank: another copy that
// saves meanwhile waits until the ranks are stored, and its record is ranked by the next ranking.
TEST_F(Ranking, AnotherCopySavingMeanwhileWaitsAndIsRankedNextTime)
{
    appendGrades(db(), {{25, 1, 1, 1, QStringLiteral("甲"), 90}, {25, 1, 1, 2, QStringLiteral("乙"), 80},
                        {25, 1, 1, 3, QStringLiteral("丙"), 70}});
    PeerProcess saver({folder.gradeDbPath(), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("barrier")},
                      PeerProcess::appenderProgram());
    ASSERT_TRUE(saver.waitReady());
    bool savedDuringRanking = true;
    common::setRankingReadObserver([&] {
        saver.go();
        QThread::msleep(500);
        savedDuringRanking = !saver.lines().isEmpty();
    });

    common::RankSeiseki(25);

    EXPECT_TRUE(boxes.requests().isEmpty());
    EXPECT_FALSE(savedDuringRanking) << "the other copy waited";
    ASSERT_TRUE(saver.finish());
    EXPECT_EQ(saver.lines(), QStringList{QStringLiteral("1")}) << "and then saved its record";
    auto ranks = [this] {
        QVector<int> ranks;
        for (const QVariantMap &grade : storedGrades(folder.gradeDbPath(), 25))
            ranks.append(grade.value(QStringLiteral("順位")).isNull() ? -1 : grade.value(QStringLiteral("順位")).toInt());
        return ranks;
    };
    EXPECT_EQ(ranks(), (QVector<int>{1, 2, 3, -1})) << "left for the next ranking";
    common::setRankingReadObserver({});
    common::RankSeiseki(25);
    EXPECT_EQ(ranks(), (QVector<int>{1, 2, 3, 4}));
}

// A ranking that takes long shows the records done under the wait cursor; both go at its end.
TEST_F(Ranking, LongRankingShowsTheRecordsDone)
{
    appendScores({90, 80, 70, 60, 50});
    ProgressWatch watch;
    common::RankSeiseki(22);
    EXPECT_EQ(watch.texts().mid(0, 1), QStringList{QStringLiteral("順位をつけています。\n1 / 5 件")});
    EXPECT_TRUE(watch.sawWaitCursor());
    EXPECT_FALSE(ProgressWatch::windowShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(storedRanks(), (QVector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Ranking, LessonWithoutRecordsOrWithoutGradeFileIsReported)
{
    appendGrade(db(), {23, 1, 1, 1, QStringLiteral("other lesson"), 100});
    common::RankSeiseki(22);
    expectOnePlainBox(QStringLiteral("カレント レコードがありません。"));

    boxes.clear();
    common::appState().setGradeDb(nullptr);
    common::RankSeiseki(22);
    expectOnePlainBox(QStringLiteral("データベースが開かれていません。"));
}

TEST_F(Ranking, QueryIsStoredUnderADrawnNameWithItsTextAsWritten)
{
    const QRegularExpression name(QStringLiteral("^Q_成績ﾗﾝｷﾝｸﾞ([1-9][0-9]{0,3}|10000)$"));
    common::MakeRankingQuery(23);
    const QString first = common::appState().RankingQueryName;
    EXPECT_TRUE(name.match(first).hasMatch()) << first.toStdString();
    EXPECT_EQ(db().querySql(first),
              QStringLiteral("SELECT DISTINCTROW T_成績記録.順位, T_成績記録.年, T_成績記録.組, T_成績記録.番, "
                             "T_成績記録.氏名, T_成績記録.得点, T_成績記録.時間 AS [学習時間], T_成績記録.日付 "
                             "AS [実 施 日], T_成績記録.ﾃｰﾌﾞﾙ名 From T_成績記録 Where (((T_成績記録.順位) <= 20) "
                             "And ((T_成績記録.ProNo) = 23)) ORDER BY T_成績記録.順位;"));

    common::MakeRankingQuery(23);
    const QString second = common::appState().RankingQueryName;
    EXPECT_TRUE(name.match(second).hasMatch());
    EXPECT_EQ(db().queryNames().filter(kPrefix), QStringList{second}) << "the query before is deleted";
    EXPECT_TRUE(boxes.requests().isEmpty()) << "a lesson without records still gets its query";
}

TEST_F(Ranking, QuerySelectsTheBestTwentyInRankOrder)
{
    QVector<int> scores;
    for (int i = 0; i < 25; ++i)
        scores.append(100 - i);
    scores[20] = 81; // two records share the twentieth place
    appendScores(scores);
    common::RankSeiseki(22);
    common::MakeRankingQuery(22);

    auto rows = db().openRecordset(common::appState().RankingQueryName, engine::RecordsetType::Dynaset);
    EXPECT_EQ(rows.fieldNames(), (QStringList{QStringLiteral("順位"), QStringLiteral("年"), QStringLiteral("組"),
                                              QStringLiteral("番"), QStringLiteral("氏名"), QStringLiteral("得点"),
                                              QStringLiteral("学習時間"), QStringLiteral("実 施 日"),
                                              QStringLiteral("ﾃｰﾌﾞﾙ名")}));
    QVector<int> ranks;
    for (; !rows.eof(); rows.moveNext())
        ranks.append(rows.field(QStringLiteral("順位")).toInt());
    QVector<int> expected;
    for (int rank = 1; rank <= 20; ++rank)
        expected.append(rank);
    expected.append(20); // the tie at the twentieth place makes a twenty-first row
    EXPECT_EQ(ranks, expected);
}

TEST_F(Ranking, DrawnNameAlreadyTakenIsReportedAndKeptAsTheCurrentName)
{
    // A grade file whose every ranking name is left over from earlier runs.
    db().beginTransaction();
    for (int n = 1; n <= 10000; ++n) {
        db().createQuery(kPrefix + QString::number(n));
        db().setQuerySql(kPrefix + QString::number(n), QStringLiteral("SELECT * FROM T_成績記録;"));
    }
    db().commit();

    common::MakeRankingQuery(22);

    const QString name = common::appState().RankingQueryName;
    expectOnePlainBox(QStringLiteral("オブジェクト '%1' は既に存在します。").arg(name));
    EXPECT_EQ(db().querySql(name), QStringLiteral("SELECT * FROM T_成績記録;")) << "the left-over query is untouched";
}

TEST_F(Ranking, QueryWithoutGradeFileIsReportedAndTheNameKept)
{
    common::appState().RankingQueryName = kPrefix + QStringLiteral("12");
    common::appState().setGradeDb(nullptr);
    common::MakeRankingQuery(22);
    expectOnePlainBox(QStringLiteral("データベースが開かれていません。"));
    EXPECT_EQ(common::appState().RankingQueryName, kPrefix + QStringLiteral("12"));
}

} // namespace
