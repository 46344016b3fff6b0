// A grade file in a folder whose path is longer than SQLite's own file layer takes (512 bytes):
// every routine on the grade file works there and keeps the records; a path longer than the
// system takes names no grade file.
#include "GradeTestSupport.h"

#include "common/AppState.h"
#include "common/FileLocations.h"
#include "common/GradeClearing.h"
#include "common/GradeCompaction.h"
#include "common/GradeList.h"
#include "common/GradePrinting.h"
#include "common/GradeSaving.h"
#include "common/GradeRanking.h"
#include "platform/MessageBox.h"
#include "support/LongFolder.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <climits>

namespace {

using platform::MsgIcon;

// The name the grade file gets inside the long folder; the final check expects it to be the only
// file left there.
const QString kGradeFile = QStringLiteral("seiseki.dat");

// Collects the 得点 value of each stored grade of one lesson, in the order storedGrades returns
// them, so a check can compare whole lists such as {60, 90}.
QVector<int> storedScores(const QString &gradeFile, int lesson)
{
    QVector<int> scores;
    for (const QVariantMap &grade : storedGrades(gradeFile, lesson))
        scores.append(grade.value(QStringLiteral("得点")).toInt());
    return scores;
}

} // namespace

TEST(LongGradeFolder, SavingRankingPrintingClearingAndCompactingKeepTheRecords)
{
    TestProgramFolder program;
    program.openDatabasesAsAtStartUp();
    const QString folder = makeFolderOfLength(program.path(), 900);
    const QString gradeFile = folder + kGradeFile;
    ASSERT_TRUE(QFile::copy(program.gradeDbPath(), gradeFile));
    // The recorder is in place before the open, so any box that openGradeDb shows is captured and
    // printed if the database comes back null.
    platform::MessageBox::Recorder boxes;
    common::formGradeDbPath(folder, 1);
    common::openGradeDb();
    ASSERT_NE(common::appState().GradeDb, nullptr) << boxes.texts().join(u'|').toStdString();
    ASSERT_EQ(common::appState().GradeDb->path(), gradeFile);

    // Lesson 22 gets two records so ranking has something to order, and lesson 23 gets one record
    // for clearing to remove.
    for (const auto &[lesson, score] : {std::pair{22, 60}, {22, 90}, {23, 70}})
        common::SaveSeiseki({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("山田")},
                    score, short(lesson), QStringLiteral("化学式の練習"));
    EXPECT_EQ(storedScores(gradeFile, 22), (QVector<int>{60, 90}));

    common::RankSeiseki(22);
    QVector<int> ranks;
    for (const QVariantMap &grade : storedGrades(gradeFile, 22))
        ranks.append(grade.value(QStringLiteral("順位")).toInt());
    // The higher score ranks first, so the rows stored as 60 and 90 get ranks 2 and 1.
    EXPECT_EQ(ranks, (QVector<int>{2, 1}));

    common::MakePrintQuery(22);
    const auto list = common::readGradeList(common::appState().gradeDb(), QStringLiteral("Q_成績の印刷"));
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->entries.size(), 2);

    common::ClearSeiseki(23);
    EXPECT_TRUE(storedGrades(gradeFile, 23).isEmpty());

    // Compaction asks before it runs, and the queued Yes lets it go ahead with no user present.
    boxes.queueAnswer(platform::MsgAnswer::Yes);
    common::CompactSeiseki();
    EXPECT_EQ(storedScores(gradeFile, 22), (QVector<int>{60, 90}));
    ASSERT_NE(common::appState().GradeDb, nullptr);
    EXPECT_EQ(common::appState().GradeDb->path(), gradeFile);

    for (const platform::MessageRequest &box : boxes.requests())
        EXPECT_NE(box.icon, MsgIcon::Exclamation) << box.text.toStdString();
    // ません is the negative ending that failure texts carry, as in 成績ファイルが見つかりません, so no box may
    // contain it.
    EXPECT_FALSE(boxes.texts().join(u'|').contains(QStringLiteral("ません"))) << boxes.texts().join(u'|').toStdString();
    // The grade database is released before the folder is listed, so the listing shows what
    // remains once it is closed.
    common::appState().setGradeDb(nullptr);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{kGradeFile}) << "nothing left beside the grade file";
}

TEST(LongGradeFolder, APathLongerThanTheSystemTakesIsAGradeFileNotFound)
{
    TestProgramFolder program;
    program.openDatabasesAsAtStartUp();
    // In UTF-8 each 成績/ is 7 bytes, so with a PATH_MAX of 4096 the path gets 586 repetitions, or
    // 4102 bytes, which is just past the limit.
    const QString tooLong = program.path() + QStringLiteral("成績/").repeated(PATH_MAX / 7 + 1);
    platform::MessageBox::Recorder boxes;
    common::formGradeDbPath(tooLong, 1);
    common::openGradeDb();
    ASSERT_EQ(boxes.requests().size(), 1);
    EXPECT_EQ(boxes.requests()[0].text, QStringLiteral("成績ファイルが見つかりません。") + common::appState().NewLine
                                             + QStringLiteral("初期設定をして下さい！"));
    EXPECT_EQ(boxes.requests()[0].icon, MsgIcon::Exclamation);
    // A failed open leaves the database that was opened at start-up in appState.
    EXPECT_EQ(common::appState().GradeDb->path(), program.gradeDbPath()) << "the grade database stays as it was";
}
