// The start-up splash: the start-up steps and their failure roads, the ticks, the hand-over.

#include "common/AppState.h"
#include "platform/ControlStyle.h"
#include "platform/ProgramEnd.h"
#include "platform/Twips.h"
#include "shell/Opning.h"
#include "support/BoxLines.h"
#include "support/SqlFile.h"
#include "support/TestClock.h"
#include "support/TestProgramFolder.h"
#include "support/Windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Starts the splash through Opning::start with a TestClock and a message-box recorder, then mostly
// drives it by calling timerTick by hand, moving the clock 150 ms before each call, until the
// splash is no longer loaded. For each start-up road the tests check which boxes show before the
// splash and which after the main window, when the hand-over tick comes, where the splash sits and
// how large it is, and which databases end up open. Runs that end the program go through
// platform::runUntilEnd, with their work started from a zero-delay timer inside that loop.
// kMorning, at 10:00 sharp, gives a start of 36000 seconds with no rounding.
const QDateTime kMorning(QDate(2026, 12, 14), QTime(10, 0));

// The Exclamation box asked at load when the question database file is missing.
std::string programDataMissingLine()
{
    return boxLine(QStringLiteral("プログラムデータファイルが見つかりません。\r\n初期設定をして下さい！"),
                   QStringLiteral("エラーメッセージ"), platform::MsgIcon::Exclamation);
}

// Finds the label Oname(index), 0 to 9. The labels test gives 0 to 5 the six letters, 6 to 8 the
// shadow, number and star, and 9 the line of spaced letters.
QLabel *oname(shell::Opning *splash, int index)
{
    return control<QLabel>(splash, QStringLiteral("Oname(%1)").arg(index));
}

// Notes how many boxes had been asked for when the main window first showed.
class MainWindowShowWatch : public QObject
{
public:
    // Filters events for every object in the application. The recorder is held by reference, so it
    // must outlive the watch, which it does when it is declared first.
    explicit MainWindowShowWatch(const platform::MessageBox::Recorder &boxes) : m_boxes(boxes)
    {
        qApp->installEventFilter(this);
    }
    // Stays -1 until the first Show of an object named FrmMain, then holds the number of boxes
    // recorded at that moment.
    int boxesBeforeShow = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && boxesBeforeShow < 0 && watched->objectName() == QLatin1String("FrmMain"))
            boxesBeforeShow = m_boxes.requests().size();
        // Returns false so the Show event still reaches the window.
        return false;
    }

private:
    const platform::MessageBox::Recorder &m_boxes;
};

class SplashTest : public ::testing::Test
{
protected:
    void TearDown() override { discardWindows(); }

    // Ticks every 150 ms until the splash hands over (at most `limit` ticks); gives the ticks.
    int tickUntilHandOver(TestClock &clock, shell::Opning *splash, int limit = 60)
    {
        // The clock is moved before each tick so that the time the splash reads stays in step with
        // the ticks. The default 60 ticks make 9 s, well past the 3 s hand-over, and -1 means the
        // splash never handed over.
        for (int tick = 1; tick <= limit; ++tick) {
            clock.advanceMs(150);
            splash->timerTick();
            if (!loadedWindow(QStringLiteral("Opning")))
                return tick;
        }
        return -1;
    }
};

} // namespace

TEST_F(SplashTest, StartUpRoadsShowTheirMessagesInOrderThenTheMainWindow)
{
    // Setup chooses how the program folder is set up. GradeFolderWithoutFile points the settings
    // row (pathflag 1) at an empty directory, and EmptySettingsTable deletes every settings row.
    enum class Setup { AllFiles, NoGradeFile, GradeFolderWithoutFile, EmptySettingsTable };
    const struct
    {
        const char *name;
        Setup setup;
        std::vector<std::string> atLoad;    // boxes before the splash shows
        std::vector<std::string> afterMain; // boxes once the main window has shown
        // 21 ticks make 3.15 s. With an empty settings table the hand-over comes on the first
        // tick, and the splash keeps its design size and place instead of being centred.
        int handOverTick;
        bool designPlace;
        bool gradeDbOpen;
    } roads[] = {
        {"all files", Setup::AllFiles, {}, {}, 21, false, true},
        {"no grade file", Setup::NoGradeFile, {}, {gradeFileMissingLine()}, 21, false, false},
        {"grade folder without file", Setup::GradeFolderWithoutFile, {}, {gradeFileMissingLine()}, 21, false, false},
        {"empty settings table",
         Setup::EmptySettingsTable,
         {errorLine(QStringLiteral("カレント レコードがありません。"))},
         {gradeFileMissingLine()},
         1,
         true,
         false},
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.name);
        TestProgramFolder folder(road.setup == Setup::NoGradeFile ? TestProgramFolder::Files::WithoutGradeFile
                                                                   : TestProgramFolder::Files::All);
        QTemporaryDir elsewhere;
        if (road.setup == Setup::GradeFolderWithoutFile)
            runSql(folder.questionDbPath(),
                   QStringLiteral("UPDATE ValTeble SET pathflag = 1, pathname = '%1'").arg(elsewhere.path()));
        if (road.setup == Setup::EmptySettingsTable)
            runSql(folder.questionDbPath(), QStringLiteral("DELETE FROM ValTeble"));

        TestClock clock(kMorning);
        platform::MessageBox::Recorder boxes;
        MainWindowShowWatch watch(boxes);
        shell::Opning *splash = shell::Opning::start();
        EXPECT_EQ(boxLines(boxes), road.atLoad);
        // NeedSetup stays 0 on every road that has the question database.
        EXPECT_EQ(common::appState().NeedSetup, 0);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centring works in twips at 15 per pixel. On a screen 800 pixels wide, the left edge is
        // (12000 - 4285) / 2 = 3857.5 twips before px converts it.
        const QSize size = road.designPlace ? platform::sizeFromTwips(4275, 3480) : platform::sizeFromTwips(4285, 3540);
        EXPECT_EQ(splash->size(), size);
        EXPECT_EQ(splash->pos(), road.designPlace ? QPoint(platform::px(3570), platform::px(2850))
                                                  : QPoint(platform::px((screen.width() * 15 - 4285) / 2.0),
                                                           platform::px((screen.height() * 15 - 3540) / 2.0)));
        // The QPointer becomes null if the splash object is destroyed at hand-over, so revealCount
        // is asked only while the splash exists.
        QPointer<shell::Opning> closedSplash(splash);
        EXPECT_EQ(tickUntilHandOver(clock, splash), road.handOverTick);
        if (road.designPlace && closedSplash)
            EXPECT_EQ(closedSplash->revealCount(), 1) << "only the first letter showed";

        QWidget *main = loadedWindow(QStringLiteral("FrmMain"));
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->isVisible());
        // The grade-file box must come after the main window shows, so the count at that moment is
        // only the load boxes.
        EXPECT_EQ(watch.boxesBeforeShow, int(road.atLoad.size())) << "the main window shows before the grade-file box";
        std::vector<std::string> expected = road.atLoad;
        expected.insert(expected.end(), road.afterMain.begin(), road.afterMain.end());
        EXPECT_EQ(boxLines(boxes), expected);
        // The grade database is open only when every file was present.
        EXPECT_EQ(common::appState().GradeDb != nullptr, road.gradeDbOpen);
        discardWindows();
    }
}

TEST_F(SplashTest, WithoutQuestionDatabaseTheRunEndsInTheSettingsWindow)
{
    // Stops the closing of windows from quitting the application, so the run ends only through the
    // program-end path that runUntilEnd waits for.
    QApplication::setQuitOnLastWindowClosed(false);
    const std::string loadError = errorLine(QStringLiteral("データベースが開かれていません。"));
    const struct
    {
        const char *name;
        std::function<void(QWidget *)> leave;
        // Only Cmd1 adds boxes: the question, the load error as it tries to store, then the
        // forced-end box.
        std::vector<std::string> boxesInSettings;
    } exits[] = {
        {"ｷｬﾝｾﾙ", [](QWidget *settings) { clickButton(settings, QStringLiteral("Command2")); }, {}},
        {"設　定", [](QWidget *settings) { clickButton(settings, QStringLiteral("Cmd1")); },
         {boxLine(QStringLiteral("データファイルのパスを更新します。よろしいですか？"), QStringLiteral("確認メッセージ"),
                  platform::MsgIcon::Question, platform::MsgButtons::YesNo),
          loadError,
          boxLine(QStringLiteral("強制終了します！"), QStringLiteral("強制終了"), platform::MsgIcon::Information)}},
        {"close box", [](QWidget *settings) { settings->close(); }, {}},
    };
    for (const auto &way : exits) {
        SCOPED_TRACE(way.name);
        TestProgramFolder folder(TestProgramFolder::Files::WithoutQuestionDb);
        TestClock clock(kMorning);
        platform::MessageBox::Recorder boxes;
        std::vector<std::string> atLoad;
        bool settingsShownModal = false;
        bool mainEverShown = false;
        int ticks = 0;
        // Started from inside the runUntilEnd loop, so the splash, its ticks and the modal
        // settings window all run within the loop that ends the program.
        QTimer::singleShot(0, [&] {
            shell::Opning *splash = shell::Opning::start();
            atLoad = boxLines(boxes);
            // The hand-over tick opens the settings window modal; this answers it from its loop.
            QTimer::singleShot(0, [&] {
                // Runs inside the modal settings window's own loop, because the outer lambda is
                // still inside timerTick when that window opens.
                QWidget *settings = loadedWindow(QStringLiteral("FrmInit"));
                settingsShownModal = settings && settings->isVisible() && settings->isModal();
                // Checked in the modal loop and after every tick, so even a main window that was
                // loaded only briefly is caught.
                mainEverShown = mainEverShown || loadedWindow(QStringLiteral("FrmMain"));
                if (settings)
                    way.leave(settings);
            });
            // The 60-tick cap stops the loop if the splash never unloads.
            while (loadedWindow(QStringLiteral("Opning")) && ticks < 60) {
                clock.advanceMs(150);
                ++ticks;
                splash->timerTick();
                mainEverShown = mainEverShown || loadedWindow(QStringLiteral("FrmMain"));
            }
        });
        EXPECT_EQ(platform::runUntilEnd(), 0);
        EXPECT_TRUE(platform::isProgramEnding());
        EXPECT_EQ(atLoad, std::vector<std::string>{programDataMissingLine()});
        EXPECT_EQ(ticks, 21) << "the full animation comes first";
        EXPECT_TRUE(settingsShownModal);
        EXPECT_FALSE(mainEverShown);
        // After the 21 ticks come the grade-file box, then the settings window's load error from
        // the missing database, then the boxes of the chosen exit.
        std::vector<std::string> expected = {programDataMissingLine(), gradeFileMissingLine(), loadError};
        expected.insert(expected.end(), way.boxesInSettings.begin(), way.boxesInSettings.end());
        EXPECT_EQ(boxLines(boxes), expected);
        // This road sets NeedSetup to 1.
        EXPECT_EQ(common::appState().NeedSetup, 1);
        discardWindows();
    }
}

TEST_F(SplashTest, LabelsAppearOneATickThenThreeOfThemBlink)
{
    TestProgramFolder folder;
    TestClock clock(kMorning);
    platform::MessageBox::Recorder boxes;
    shell::Opning *splash = shell::Opning::start();
    const QColor yellow(255, 255, 0), red(255, 0, 0), green(0, 255, 0), white(255, 255, 255);
    // All ten labels start hidden. Each tick reveals the next one in index order.
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(oname(splash, i)->isVisible()) << i;
    // Star, number and shadow after each tick: the design colours, or from the tenth tick on the
    // second set on every other tick.
    const struct
    {
        int shown;
        QColor star, number, shadow;
    } ticks[] = {
        {1, yellow, red, yellow},  {2, yellow, red, yellow},  {3, yellow, red, yellow},  {4, yellow, red, yellow},
        {5, yellow, red, yellow},  {6, yellow, red, yellow},  {7, yellow, red, yellow},  {8, yellow, red, yellow},
        {9, yellow, red, yellow},  {10, green, yellow, red},  {10, yellow, red, yellow}, {10, green, yellow, red},
        {10, yellow, red, yellow}, {10, green, yellow, red},
    };
    int tick = 0;
    for (const auto &expected : ticks) {
        ++tick;
        SCOPED_TRACE(tick);
        clock.advanceMs(150);
        splash->timerTick();
        EXPECT_EQ(splash->revealCount(), expected.shown);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(oname(splash, i)->isVisible(), i < expected.shown) << i;
        EXPECT_EQ(platform::foreColor(oname(splash, 8)), expected.star);
        EXPECT_EQ(platform::foreColor(oname(splash, 7)), expected.number);
        EXPECT_EQ(platform::foreColor(oname(splash, 6)), expected.shadow);
    }
    // Labels 0 to 5 and label 9 keep their colours through the blinking.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(platform::foreColor(oname(splash, i)), white);
    EXPECT_EQ(platform::foreColor(oname(splash, 9)), green);
    const QString letters = QStringLiteral("ネリカモスタ");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(oname(splash, i)->text(), letters.mid(i, 1));
    EXPECT_EQ(oname(splash, 7)->text(), QStringLiteral("７３"));
    EXPECT_EQ(oname(splash, 9)->text(), QStringLiteral("t o r v i"));
    // With every file present, the splash asks for no box.
    EXPECT_TRUE(boxes.requests().isEmpty());
}

TEST_F(SplashTest, TheTimerTicksEvery150Milliseconds)
{
    TestProgramFolder folder;
    TestClock clock(kMorning);
    platform::MessageBox::Recorder boxes;
    // Measures real time, because here the splash's own Timer1 drives the reveals, not hand-called
    // ticks.
    QElapsedTimer waited;
    waited.start();
    shell::Opning *splash = shell::Opning::start();
    auto *timer = splash->findChild<QTimer *>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 150);
    EXPECT_TRUE(timer->isActive());
    // The second label cannot come before two intervals have passed (a timer may fire a few
    // per cent early).
    while (splash->revealCount() < 2 && waited.elapsed() < 5000)
        QTest::qWait(5);
    EXPECT_EQ(splash->revealCount(), 2);
    EXPECT_GE(waited.elapsed(), 280);
}

TEST_F(SplashTest, HandOverComesAboutThreeSecondsAfterTheStartUpStepsAlsoAtMidnight)
{
    const QDate day(2026, 12, 14);
    const struct
    {
        QTime start;
        int splashStart;
        // splashStart is the start time in whole seconds since midnight, rounded to the nearest
        // second: 10:00:00.400 gives 36000 and 10:00:00.600 gives 36001.
        int handOverTick; // 150 ms each
    } starts[] = {
        {QTime(10, 0, 0, 0), 36000, 21},     // 3.15 s
        {QTime(10, 0, 0, 400), 36000, 18},   // rounded down: 2.7 s
        {QTime(10, 0, 0, 600), 36001, 23},   // rounded up: 3.45 s
        {QTime(23, 59, 58, 900), 86399, 21}, // over midnight: 3.15 s
        {QTime(23, 59, 59, 700), 86400, 23}, // rounded up to midnight itself: 3.45 s
    };
    for (const auto &start : starts) {
        SCOPED_TRACE(start.start.toString(QStringLiteral("HH:mm:ss.zzz")).toStdString());
        TestProgramFolder folder;
        TestClock clock(QDateTime(day, start.start));
        platform::MessageBox::Recorder boxes;
        shell::Opning *splash = shell::Opning::start();
        EXPECT_EQ(splash->splashStart(), start.splashStart);
        // Every row fits a hand-over on the first tick whose time is past splashStart plus 3 s.
        // Starting at 36000.4, tick 17 reaches 36002.95 and tick 18 reaches 36003.1, past 36003.
        // The midnight rows fit only if the time keeps counting past 86400: from 86398.9, tick 21
        // reaches 86402.05, past 86399 + 3.
        EXPECT_EQ(tickUntilHandOver(clock, splash), start.handOverTick);
        EXPECT_NE(loadedWindow(QStringLiteral("FrmMain")), nullptr);
        discardWindows();
    }
}

TEST_F(SplashTest, ClosedBeforeItsHandOverTheSplashOpensTheGradeFileAndEndsTheRun)
{
    TestProgramFolder folder;
    TestClock clock(kMorning);
    platform::MessageBox::Recorder boxes;
    // Fails the run instead of hanging when nothing ends it.
    QTimer guard;
    guard.setSingleShot(true);
    // Exiting with 1 makes the check on runUntilEnd's result fail instead of waiting forever.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    // One tick, then a close, so the splash is closed long before its 3 s hand-over.
    QTimer::singleShot(0, [&] {
        shell::Opning *splash = shell::Opning::start();
        clock.advanceMs(150);
        splash->timerTick();
        splash->close();
    });
    EXPECT_EQ(platform::runUntilEnd(), 0);
    EXPECT_TRUE(platform::isProgramEnding());
    // Even when closed early, the run ends with the grade database open, no main window and no box
    // asked for.
    EXPECT_NE(common::appState().GradeDb, nullptr) << "its unload opened the grade file";
    EXPECT_EQ(loadedWindow(QStringLiteral("FrmMain")), nullptr);
    EXPECT_TRUE(boxes.requests().isEmpty());
}
