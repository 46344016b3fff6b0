// The clearing window and ClearSeiseki: the ticked lessons' grade records go, the others stay,
// a clearing that cannot go on stops with one message, and the temporary query never outlives
// the routine that made it.

#include "common/AppState.h"
#include "common/Lessons.h"
#include "common/GradeClearing.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "platform/Twips.h"
#include "shell/Clsdata.h"
#include "support/BoxLines.h"
#include "support/CatalogueLessons.h"
#include "support/GradeFileFixture.h"
#include "support/PeerProcess.h"
#include "support/ProgressWatch.h"
#include "support/SqlFile.h"
#include "support/TestProgramFolder.h"
#include "support/Windows.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

const QString kQueryName = QStringLiteral("YQ成績記録初期化");

std::string questionLine()
{
    return boxLine(QStringLiteral("全成績データを消去します。\r\nよろしいですか？"), QStringLiteral("確認ウィンドウ"),
                   platform::MsgIcon::Question, platform::MsgButtons::YesNo);
}

std::string doneLine()
{
    return boxLine(QStringLiteral("終了しました。"), QStringLiteral("確認ウィンド"), platform::MsgIcon::Information);
}

class ClearingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.openDatabasesAsAtStartUp();
        fillLessons();
    }

    // Two records of each lesson, and nothing else.
    void fillLessons()
    {
        QString sql = QStringLiteral("DELETE FROM T_成績記録;");
        for (int lesson : catalogueLessonNumbers())
            sql += QStringLiteral("INSERT INTO T_成績記録 (ProNo, 年, 組, 番, 氏名, 得点) VALUES (%1, 1, 2, 3, '山田', 80),"
                                  " (%1, 1, 2, 4, '田中', 60);")
                       .arg(lesson);
        runSql(folder.gradeDbPath(), sql);
    }
    void TearDown() override { discardWindows(); }

    shell::Clsdata *openWithTicks(const std::set<int> &ticked)
    {
        auto *window = new shell::Clsdata;
        window->show();
        for (int i : ticked)
            control<QCheckBox>(window, QStringLiteral("Checkdata(%1)").arg(i))->setChecked(true);
        return window;
    }

    // Records left of each lesson of the catalogue, 21 to 25 and any after them.
    std::vector<int> counts()
    {
        std::vector<int> left;
        for (int lesson : catalogueLessonNumbers())
            left.push_back(countGrades(common::appState().gradeDb(), lesson));
        return left;
    }

    TestProgramFolder folder;
    platform::MessageBox::Recorder boxes;
};

// The tick box a user takes for a lesson's: the one that stands left of the label showing the
// lesson's name, on the label's line. Null (and a failure) unless there is exactly one.
QCheckBox *boxBesideLabel(QWidget *window, const QString &lessonName)
{
    const auto placeIn = [window](const QWidget *widget) { return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()); };
    QLabel *label = nullptr;
    for (QLabel *candidate : window->findChildren<QLabel *>()) {
        if (candidate->text() == lessonName && candidate->isVisible()) {
            EXPECT_EQ(label, nullptr) << "one label shows the name";
            label = candidate;
        }
    }
    if (!label) {
        ADD_FAILURE() << "no label shows " << lessonName.toStdString();
        return nullptr;
    }
    const QRect labelPlace = placeIn(label);
    QCheckBox *found = nullptr;
    for (QCheckBox *box : window->findChildren<QCheckBox *>()) {
        const QRect boxPlace = placeIn(box);
        const int middle = boxPlace.center().y();
        if (box->isVisible() && boxPlace.right() < labelPlace.left() && labelPlace.left() - boxPlace.right() < 40
            && middle >= labelPlace.top() && middle <= labelPlace.bottom()) {
            EXPECT_EQ(found, nullptr) << "one box beside " << lessonName.toStdString();
            found = box;
        }
    }
    EXPECT_NE(found, nullptr) << "no box beside " << lessonName.toStdString();
    return found;
}

} // namespace

TEST_F(ClearingTest, TheTickedLessonsAreClearedAndNoQueryIsLeft)
{
    std::set<int> everyBox;
    for (int i = 0; i < common::kLessonCount; ++i)
        everyBox.insert(i);
    const struct
    {
        std::set<int> ticked;
        std::vector<int> left;
    } cases[] = {
        {{1, 3}, withLaterLessons({2, 0, 2, 0, 2}, 2)},
        {{}, withLaterLessons({2, 2, 2, 2, 2}, 2)},
        {everyBox, withLaterLessons({0, 0, 0, 0, 0}, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ticked));
        fillLessons();
        boxes.clear();
        openWithTicks(c.ticked);
        clickButton(loadedWindow(QStringLiteral("Clsdata")), QStringLiteral("Cmd1"));
        EXPECT_EQ(boxLines(boxes), (std::vector<std::string>{questionLine(), doneLine()}));
        EXPECT_EQ(counts(), c.left);
        EXPECT_FALSE(common::appState().gradeDb().hasQuery(kQueryName));
        EXPECT_EQ(loadedWindow(QStringLiteral("Clsdata")), nullptr);
    }
}

// Ticking the box beside a lesson's name clears that lesson's records and no other's.
TEST_F(ClearingTest, TheBoxBesideALessonsNameClearsThatLessonAlone)
{
    for (const common::Lesson &lesson : common::kLessons) {
        const QString name = QString::fromUtf8(lesson.name);
        SCOPED_TRACE(lesson.name);
        QString sql = QStringLiteral("DELETE FROM T_成績記録;");
        for (const common::Lesson &each : common::kLessons)
            sql += QStringLiteral("INSERT INTO T_成績記録 (ProNo, 年, 組, 番, 氏名, 得点) VALUES (%1, 1, 2, 3, '山田', 80);")
                       .arg(each.number);
        runSql(folder.gradeDbPath(), sql);
        auto *window = new shell::Clsdata;
        window->show();
        QCheckBox *box = boxBesideLabel(window, name);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
        ASSERT_TRUE(box->isChecked());
        clickButton(window, QStringLiteral("Cmd1"));
        for (const common::Lesson &each : common::kLessons)
            EXPECT_EQ(countGrades(common::appState().gradeDb(), each.number), each.number == lesson.number ? 0 : 1)
                << each.name;
        discardWindows();
    }
}

TEST_F(ClearingTest, NoKeepsTheWindowAndItsTicksAndCancelAsksNothing)
{
    shell::Clsdata *window = openWithTicks({2});
    boxes.queueAnswer(platform::MsgAnswer::No);
    clickButton(window, QStringLiteral("Cmd1"));
    EXPECT_EQ(boxLines(boxes), std::vector<std::string>{questionLine()});
    EXPECT_EQ(loadedWindow(QStringLiteral("Clsdata")), window);
    EXPECT_TRUE(control<QCheckBox>(window, QStringLiteral("Checkdata(2)"))->isChecked());
    EXPECT_EQ(counts(), withLaterLessons({2, 2, 2, 2, 2}, 2));

    clickButton(window, QStringLiteral("Command1"));
    EXPECT_EQ(loadedWindow(QStringLiteral("Clsdata")), nullptr);
    EXPECT_EQ(boxes.requests().size(), 1) << "ｷｬﾝｾﾙ asks nothing";
    EXPECT_EQ(counts(), withLaterLessons({2, 2, 2, 2, 2}, 2));
}

TEST_F(ClearingTest, KeepsItsDesignPlaceAndLabels)
{
    shell::Clsdata *window = openWithTicks({});
    EXPECT_EQ(window->windowTitle(), QStringLiteral("成績データの初期化"));
    EXPECT_EQ(window->pos(), QPoint(platform::px(3525), platform::px(2145)));
    // Designed for five lessons; each lesson after them makes it 420 twips taller.
    EXPECT_EQ(window->client()->size(), platform::sizeFromTwips(4065, 3390 + 420 * kLessonsBeyondDesign));
    // The labels have no Label1(1): the first lesson's is Label1(0), lesson i's after it Label1(i + 1).
    const char *labels[] = {"Label1(0)", "Label1(2)", "Label1(3)", "Label1(4)", "Label1(5)"};
    for (int i = 0; i < common::kLessonCount; ++i) {
        const QString label = i < kDesignedLessonCount ? QString::fromUtf8(labels[i]) : QStringLiteral("Label1(%1)").arg(i + 1);
        ASSERT_NE(control<QLabel>(window, label), nullptr) << label.toStdString();
        EXPECT_EQ(control<QLabel>(window, label)->text(), shownLessonName(i));
        EXPECT_FALSE(control<QCheckBox>(window, QStringLiteral("Checkdata(%1)").arg(i))->isChecked());
    }
    EXPECT_EQ(control<QWidget>(window, QStringLiteral("Label1(1)")), nullptr);
    EXPECT_EQ(control<QCheckBox>(window, QStringLiteral("Checkdata(%1)").arg(common::kLessonCount)), nullptr);
}

// A lesson that cannot be cleared stops the clearing: one message names it, gives the reason in
// Japanese with the table's name (the file's own English words are not shown) and says that the
// lessons after it were left as they were.
TEST_F(ClearingTest, AFailedRunStopsTheClearingInOneMessageAndLeavesNoQuery)
{
    // Lesson 22's records cannot be deleted: a trigger of the file refuses it.
    runSql(folder.gradeDbPath(), QStringLiteral("CREATE TRIGGER keep_22 BEFORE DELETE ON T_成績記録 WHEN OLD.ProNo = 22 "
                                                "BEGIN SELECT RAISE(ABORT, 'locked by another user'); END;"));
    openWithTicks({0, 1, 3});
    clickButton(loadedWindow(QStringLiteral("Clsdata")), QStringLiteral("Cmd1"));
    EXPECT_EQ(boxLines(boxes),
              (std::vector<std::string>{
                  questionLine(),
                  errorLine(QStringLiteral("「化学式の練習」の成績データを消去できませんでした。\r\n"
                                           "テーブル 'T_成績記録' に設定されている規則により、変更できませんでした。\r\n"
                                           "「分子の構造と共有結合」の成績データも、消去せずにそのまま残してあります。"))}));
    EXPECT_EQ(counts(), withLaterLessons({0, 2, 2, 2, 2}, 2)) << "cleared before the failure, untouched from it on";
    EXPECT_FALSE(common::appState().gradeDb().hasQuery(kQueryName)) << "a failed run leaves no query behind";
    EXPECT_EQ(loadedWindow(QStringLiteral("Clsdata")), nullptr);

    // So the next clearing of that lesson works once the records are free.
    runSql(folder.gradeDbPath(), QStringLiteral("DROP TRIGGER keep_22"));
    boxes.clear();
    common::ClearSeiseki(22);
    EXPECT_TRUE(boxes.requests().isEmpty());
    EXPECT_EQ(counts(), withLaterLessons({0, 0, 2, 2, 2}, 2));
}

// Another copy of the program holds the grade file for longer than a write waits: the wait
// cursor and the progress window show while the first ticked lesson waits, the clearing stops
// there after one wait, not one per lesson, and one message tells of every ticked lesson.
TEST_F(ClearingTest, WhileAnotherCopyHoldsTheFileTheWaitShowsAndTheClearingStopsAtTheFirstLesson)
{
    constexpr int kWaitMs = 1000;
    engine::setLockWaitForTesting(kWaitMs);
    PeerProcess holder({QStringLiteral("hold-read"), folder.gradeDbPath()});
    ASSERT_TRUE(holder.waitReady());
    openWithTicks({0, 2, 4});
    ProgressWatch watch;
    QElapsedTimer clearing;
    clearing.start();
    clickButton(loadedWindow(QStringLiteral("Clsdata")), QStringLiteral("Cmd1"));
    const qint64 tookMs = clearing.elapsed();
    holder.go();
    EXPECT_TRUE(holder.finish());
    engine::setLockWaitForTesting(0);

    EXPECT_GE(tookMs, kWaitMs);
    EXPECT_LT(tookMs, 2 * kWaitMs) << "one wait, not one per ticked lesson";
    EXPECT_TRUE(watch.sawWaitCursor());
    ASSERT_FALSE(watch.texts().isEmpty());
    EXPECT_TRUE(watch.texts().last().startsWith(QStringLiteral("成績データを消去しています。\nファイルが使用中です。")))
        << watch.texts().last().toStdString();
    EXPECT_FALSE(ProgressWatch::windowShown());
    EXPECT_EQ(boxLines(boxes),
              (std::vector<std::string>{
                  questionLine(),
                  errorLine(QStringLiteral("「原子の構造と電子配置」の成績データを消去できませんでした。\r\n")
                            + engine::EngineError::of(engine::ErrorNo::Locked, folder.gradeDbPath()).text()
                            + QStringLiteral("\r\n「元素の周期表」、「結晶の種類と性質」の成績データも、"
                                             "消去せずにそのまま残してあります。"))}));
    EXPECT_EQ(counts(), withLaterLessons({2, 2, 2, 2, 2}, 2));
    EXPECT_FALSE(common::appState().gradeDb().hasQuery(kQueryName));
}

TEST_F(ClearingTest, AQueryThatStoodBeforeIsReportedAndLeftAlone)
{
    // Another copy of the program is clearing right now.
    engine::Database &db = common::appState().gradeDb();
    db.createQuery(kQueryName);
    const QString theirs = QStringLiteral("DELETE DISTINCTROW T_成績記録.*, T_成績記録.ProNo From T_成績記録 WHERE "
                                          "(((T_成績記録.ProNo)=25));");
    db.setQuerySql(kQueryName, theirs);

    common::ClearSeiseki(21);
    EXPECT_EQ(boxLines(boxes),
              std::vector<std::string>{errorLine(QStringLiteral("オブジェクト 'YQ成績記録初期化' は既に存在します。"))});
    EXPECT_EQ(counts(), withLaterLessons({2, 2, 2, 2, 2}, 2));
    ASSERT_TRUE(db.hasQuery(kQueryName));
    EXPECT_EQ(db.querySql(kQueryName), theirs);
}

TEST_F(ClearingTest, WithoutGradeDatabaseOneMessageTellsOfEveryTickedLesson)
{
    common::appState().setGradeDb(nullptr);
    openWithTicks({0, 4});
    clickButton(loadedWindow(QStringLiteral("Clsdata")), QStringLiteral("Cmd1"));
    const std::string notOpen = errorLine(QStringLiteral("「原子の構造と電子配置」の成績データを消去できませんでした。\r\n"
                                                         "データベースが開かれていません。\r\n"
                                                         "「結晶の種類と性質」の成績データも、消去せずにそのまま残してあります。"));
    EXPECT_EQ(boxLines(boxes), (std::vector<std::string>{questionLine(), notOpen}));
}

// Another copy killed at any moment of a clearing leaves no query behind: the lesson is cleared
// whole or not at all, and the next clearing works.
TEST_F(ClearingTest, ACopyKilledWhileClearingLeavesNothingBehind)
{
    common::appState().setGradeDb(nullptr);
    killAtRandomMoments({QStringLiteral("clear"), folder.path(), QStringLiteral("0")}, 10, 150,
                        [&](const QStringList &printed) {
                            EXPECT_TRUE(printed.filter(QStringLiteral("box: ")).isEmpty())
                                << printed.join(QLatin1Char('\n')).toStdString();
                            auto db = engine::Database::open(folder.gradeDbPath());
                            EXPECT_FALSE(db->hasQuery(kQueryName));
                            // The two records of the fixture, or none, and the copy's additions of
                            // three: nothing is ever half added or half cleared.
                            EXPECT_NE(countGrades(*db, 21) % 3, 1);
                            for (int lesson : catalogueLessonNumbers())
                                if (lesson != 21)
                                    EXPECT_EQ(countGrades(*db, lesson), 2);
                        });
    folder.openDatabasesAsAtStartUp();
    common::ClearSeiseki(21);
    EXPECT_TRUE(boxes.requests().isEmpty());
    EXPECT_EQ(counts(), withLaterLessons({0, 2, 2, 2, 2}, 2));
}
