// The main window: its controls and menus, the activation that clears the draw list, the
// windows and routines its menus open, the lesson opening and the ending of the program.

#include "common/AppState.h"
#include "common/Lessons.h"
#include "common/QuestionDraw.h"
#include "gradewindows/FPlayer.h"
#include "lessons/LessonTable.h"
#include "platform/ControlStyle.h"
#include "platform/Form.h"
#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"
#include "platform/Twips.h"
#include "shell/MainWindowOpening.h"
#include "support/CatalogueLessons.h"
#include "support/TestProgramFolder.h"
#include "support/Windows.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Shows the main window through the shell's own entry point, then looks it up by its form name
// "FrmMain"; the tests treat a null result from loadedWindow as "not loaded".
QWidget *shownMainWindow()
{
    shell::showMainWindow();
    return loadedWindow(QStringLiteral("FrmMain"));
}

// Menu items are QAction controls found by name; an unknown name gives null, which the lesson menu
// check below relies on.
QAction *menuItem(QWidget *main, const QString &name)
{
    return control<QAction>(main, name);
}

// A window of the program that stands open beside the main window and notes its unload.
class ProbeWindow : public platform::Form
{
public:
    // Passes the given name twice to Form, so a probe can take any form name the program uses,
    // such as "FrmPro1" or "FrmHint1".
    explicit ProbeWindow(const QString &name) : Form(name, name, platform::BorderStyle::FixedSingle) {}
    // Counts onUnload calls; the ending test expects it to stay at 0.
    int unloads = 0;

protected:
    // Overrides the unload hook only to count it, so a test can tell whether ending the program
    // ran this window's unload.
    void onUnload() override { ++unloads; }
};

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without this, Qt would quit the application when the last visible window closes, which
        // closing a lesson or the main window does partway through a test.
        QApplication::setQuitOnLastWindowClosed(false);
        // Opens the databases the way start-up does, so the grade database is open when the
        // optimise prompt is answered.
        folder.openDatabasesAsAtStartUp();
    }
    // Discards the loaded windows, so "FrmMain" and the lesson windows left by one test are not
    // found by the next.
    void TearDown() override { discardWindows(); }

    TestProgramFolder folder;
    // Records message box requests and returns queued answers instead of showing boxes, so a test
    // queues its answer before triggering an item that asks.
    platform::MessageBox::Recorder boxes;
};

} // namespace

TEST_F(MainWindowTest, ShowsItsControlsAndMenusCentred)
{
    QWidget *main = shownMainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("torvi ポルデナ（メイン画面）"));
    auto *form = static_cast<platform::Form *>(main);
    EXPECT_FALSE(form->showsInTaskbar());
    // Designed for five lessons; each lesson after them makes it 600 twips (40 pixels) taller.
    const int extraTwips = 600 * kLessonsBeyondDesign;
    EXPECT_EQ(form->client()->size(), QSize(557, 335 + extraTwips / 15)) << "the background picture's size";
    EXPECT_EQ(control<QWidget>(main, QStringLiteral("FrmMain_picture"))->size(), form->client()->size());
    // Screen pixels times 15 gives twips, and the window is 8475 twips wide; on a screen 1920
    // pixels wide that is (28800 - 8475) / 2 = 10162.5 twips from the left, about 677 pixels.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(main->pos(), QPoint(platform::px((screen.width() * 15 - 8475) / 2.0),
                                  platform::px((screen.height() * 15 - (5730 + extraTwips)) / 2.0)));

    // A button for every lesson of the catalogue, 600 twips apart from the first.
    for (int i = 0; i < common::kLessonCount; ++i) {
        const QString name = QStringLiteral("MainCmd(%1)").arg(i);
        auto *button = control<QPushButton>(main, name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        EXPECT_EQ(button->text(), shownLessonName(i));
        // Button tops step by 600 twips from 1080: button 2 sits at 2280 twips, which is 152
        // pixels.
        EXPECT_EQ(button->geometry(), platform::rectFromTwips(5100, 1080 + 600 * i, 2655, 495)) << name.toStdString();
        EXPECT_EQ(button->font().family(), QStringLiteral("IPAMincho"));
        EXPECT_TRUE(button->font().bold());
    }
    auto *panel = control<QLabel>(main, QStringLiteral("Label1"));
    // The last of five buttons starts at 3480 twips and ends at 3975, and the panel runs from 780
    // to 4275; each further lesson adds 600 twips to both.
    EXPECT_EQ(panel->geometry(), platform::rectFromTwips(4920, 780, 3015, 3495 + extraTwips))
        << "the panel reaches below the last button";
    EXPECT_EQ(platform::backColor(panel), QColor(0, 64, 0));
    EXPECT_EQ(platform::backColor(control<QLabel>(main, QStringLiteral("Label2"))), QColor(192, 192, 192));
    auto *title = control<QLabel>(main, QStringLiteral("Label6"));
    EXPECT_EQ(title->text(), QStringLiteral("Poldena"));
    EXPECT_EQ(platform::foreColor(title), QColor(128, 0, 0));
    EXPECT_TRUE(title->isVisible());

    // Separator entries mnuFileNo(3) and mnuHelpNo(2) are left out of this table and checked
    // separately after it.
    const struct
    {
        const char *name;
        const char *text;
    } menus[] = {
        {"mnuFile", "ファイル(&F)"},
        {"mnuFileNo(0)", "初期設定"},
        {"mnuFileNo(1)", "成績データの消去"},
        {"mnuFileNo(2)", "成績データの最適化"},
        {"mnuFileNo(4)", "終了(&X)"},
        {"mnuPro", "教材選択(&S)"},
        {"mnuHelp", "ヘルプ(&L)"},
        {"mnuHelpNo(0)", "目次(&D)"},
        {"mnuHelpNo(1)", "キーワードで検索(&S)"},
        {"mnuHelpNo(3)", "バージョン情報(&A)"},
    };
    for (const auto &expected : menus) {
        QAction *item = menuItem(main, QString::fromUtf8(expected.name));
        ASSERT_NE(item, nullptr) << expected.name;
        EXPECT_EQ(item->text(), QString::fromUtf8(expected.text)) << expected.name;
    }
    for (int i = 0; i < common::kLessonCount; ++i) {
        QAction *item = menuItem(main, QStringLiteral("mnuProNo(%1)").arg(i));
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->text(), shownLessonName(i));
    }
    // No item exists one index past the last lesson, so the lesson menu holds no entries beyond
    // the catalogue.
    EXPECT_EQ(menuItem(main, QStringLiteral("mnuProNo(%1)").arg(common::kLessonCount)), nullptr);
    for (const char *separator : {"mnuFileNo(3)", "mnuHelpNo(2)"})
        EXPECT_TRUE(menuItem(main, QString::fromUtf8(separator))->isSeparator()) << separator;
}

TEST_F(MainWindowTest, EveryActivationClearsTheDrawList)
{
    // Puts a used count of 7 and a drawn number at index 3 into the draw state, values that a real
    // clearing must undo.
    auto spoil = [] {
        common::drawState().UsedCount = 7;
        common::drawState().UsedNo[3] = 12;
    };
    spoil();
    QWidget *main = shownMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    // The cleared state has a used count of 1, not 0, and its used numbers zeroed.
    EXPECT_EQ(common::drawState().UsedCount, 1);
    EXPECT_EQ(common::drawState().UsedNo[3], 0);

    // A second window takes the focus, so that showing the main window again activates it anew;
    // this proves the clearing runs on every activation, not only on the first show.
    ProbeWindow other(QStringLiteral("FrmPro1"));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    spoil();
    shell::showMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    EXPECT_EQ(common::drawState().UsedCount, 1);
    EXPECT_EQ(common::drawState().UsedNo[3], 0);
}

TEST_F(MainWindowTest, MenuItemsOpenTheirWindowsModal)
{
    const struct
    {
        const char *item;
        const char *window;
        const char *closeButton;
    } items[] = {
        {"mnuFileNo(0)", "FrmInit", "Command2"},
        {"mnuFileNo(1)", "Clsdata", "Command1"},
        {"mnuHelpNo(3)", "FrmVer", "Command1"},
    };
    QWidget *main = shownMainWindow();
    for (const auto &item : items) {
        SCOPED_TRACE(item.item);
        bool shownModal = false;
        bool owned = false;
        bool outOfTaskbar = false;
        // A modal window blocks inside trigger(), so the checks and the close click are queued
        // with a zero timer; they run inside the modal loop once the window is up, and trigger()
        // returns after the button closes it.
        QTimer::singleShot(0, [&] {
            QWidget *window = loadedWindow(QString::fromUtf8(item.window));
            shownModal = window && window->isVisible() && window->windowModality() == Qt::ApplicationModal;
            // Owned by the main window: no window manager puts it behind the window it blocks.
            owned = window && window->parentWidget() == main;
            outOfTaskbar = window && !static_cast<platform::Form *>(window)->showsInTaskbar();
            clickButton(window, QString::fromUtf8(item.closeButton));
        });
        menuItem(main, QString::fromUtf8(item.item))->trigger();
        EXPECT_TRUE(shownModal);
        EXPECT_TRUE(owned);
        EXPECT_TRUE(outOfTaskbar);
        EXPECT_EQ(loadedWindow(QString::fromUtf8(item.window)), nullptr) << "closed by its button";
    }
    // The optimise item asks before doing anything; the No answer is queued first, and exactly one
    // question is expected.
    boxes.queueAnswer(platform::MsgAnswer::No);
    menuItem(main, QStringLiteral("mnuFileNo(2)"))->trigger();
    ASSERT_EQ(boxes.requests().size(), 1);
    EXPECT_EQ(boxes.requests()[0].text, QStringLiteral("成績データファイルを最適化します。\r\nよろしいですか？"));
    EXPECT_TRUE(common::appState().GradeDb->isOpen()) << "No leaves the grade database as it was";
}

TEST_F(MainWindowTest, HelpItemsOpenTheHelpAtItsContentsOrItsKeywordIndex)
{
    // The help checks need the built help file, so the test is skipped when it is missing.
    if (!QFile::exists(common::appState().HelpFilePath))
        GTEST_SKIP() << "no help file was built";
    QWidget *main = shownMainWindow();
    const struct
    {
        const char *item;
        int tab;
    } items[] = {{"mnuHelpNo(0)", 0}, {"mnuHelpNo(1)", 1}};
    for (const auto &item : items) {
        SCOPED_TRACE(item.item);
        // Both items use the one "HelpWindow": the contents open on tab 0 and the keyword search
        // opens on tab 1.
        menuItem(main, QString::fromUtf8(item.item))->trigger();
        QWidget *help = loadedWindow(QStringLiteral("HelpWindow"));
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(control<QTabWidget>(help, QStringLiteral("HelpTabs"))->currentIndex(), item.tab);
    }
    EXPECT_TRUE(control<QLineEdit>(loadedWindow(QStringLiteral("HelpWindow")), QStringLiteral("HelpSearch"))->text().isEmpty());
    discardWindows();

    // Without its file the help shows nothing, and says nothing.
    QFile::remove(common::appState().HelpFilePath);
    main = shownMainWindow();
    for (const char *item : {"mnuHelpNo(0)", "mnuHelpNo(1)"})
        menuItem(main, QString::fromUtf8(item))->trigger();
    EXPECT_EQ(loadedWindow(QStringLiteral("HelpWindow")), nullptr);
    EXPECT_TRUE(boxes.requests().isEmpty());
}

TEST_F(MainWindowTest, LessonsOpenByButtonAndByMenuAndThePlayerIsGone)
{
    // Each lesson is opened once by its button and once by its menu item, with fresh windows each
    // time.
    for (const QString &prefix : {QStringLiteral("MainCmd(%1)"), QStringLiteral("mnuProNo(%1)")}) {
        for (int i = 0; i < common::kLessonCount; ++i) {
            const QString opener = prefix.arg(i);
            SCOPED_TRACE(opener.toStdString());
            QWidget *main = shownMainWindow();
            // A player is created before the lesson opens, so the check below shows that opening a
            // lesson removes it.
            gradewindows::FPlayer::instance(true);
            // Only "MainCmd" names are buttons; for "mnuProNo" names the lookup gives null and the
            // menu item is triggered instead.
            if (auto *button = control<QPushButton>(main, opener))
                button->click();
            else
                menuItem(main, opener)->trigger();
            // Index i opens the window numbered i + 1: "MainCmd(0)" opens "FrmPro1".
            QWidget *lesson = loadedWindow(QStringLiteral("FrmPro%1").arg(i + 1));
            ASSERT_NE(lesson, nullptr);
            EXPECT_TRUE(lesson->isVisible());
            EXPECT_EQ(loadedWindow(QStringLiteral("FrmMain")), nullptr);
            EXPECT_EQ(gradewindows::FPlayer::instance(false), nullptr) << "the player entered before is gone";

            // Closing the lesson brings the main window back, centred.
            lesson->close();
            main = loadedWindow(QStringLiteral("FrmMain"));
            ASSERT_NE(main, nullptr);
            EXPECT_TRUE(main->isVisible());
            discardWindows();
        }
    }
}

// The button a user takes for a lesson's, the one showing its name, opens that lesson's window.
TEST_F(MainWindowTest, TheButtonShowingALessonsNameOpensThatLesson)
{
    // Lesson numbers are matched to window names through the lesson table rows, so the test does
    // not assume that button order matches catalogue order.
    for (const common::Lesson &lesson : common::kLessons) {
        SCOPED_TRACE(lesson.name);
        const char *windowName = nullptr;
        for (int row = 0; row < common::kLessonCount; ++row) {
            if (lessons::lessonWindowInfo(row).lesson.number == lesson.number)
                windowName = lessons::lessonWindowInfo(row).windowName;
        }
        ASSERT_NE(windowName, nullptr);
        QWidget *main = shownMainWindow();
        QPushButton *button = nullptr;
        // The button is found by its visible text, as a user would find it, and a second match
        // fails the test.
        for (QPushButton *candidate : main->findChildren<QPushButton *>()) {
            if (candidate->isVisible() && candidate->text() == QString::fromUtf8(lesson.name)) {
                EXPECT_EQ(button, nullptr) << "one button shows the name";
                button = candidate;
            }
        }
        ASSERT_NE(button, nullptr);
        // A real mouse click goes through the press and release events, not just the click signal.
        QTest::mouseClick(button, Qt::LeftButton);
        QWidget *opened = loadedWindow(QString::fromUtf8(windowName));
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        discardWindows();
    }
}

TEST_F(MainWindowTest, EndingClosesThePlayerAndRunsNoOtherWindowsUnload)
{
    const struct
    {
        const char *way;
        bool mainStaysLoaded;
    } ways[] = {{"終了(&X)", true}, {"close box", false}};
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        ProbeWindow *hint = nullptr;
        // Starts as true, so the check after the loop fails if the queued code never ran.
        bool endingBefore = true;
        // Queued so that the steps run inside runUntilEnd's event loop, which the ending must
        // stop.
        QTimer::singleShot(0, [&] {
            QWidget *main = shownMainWindow();
            gradewindows::FPlayer::instance(true);
            // Another window of the program: on the screen beside the main window for
            // "終了(&X)"; loaded but hidden for the close box, which ends the program only when
            // no other window is open.
            hint = new ProbeWindow(QStringLiteral("FrmHint1"));
            hint->show();
            if (!way.mainStaysLoaded)
                hint->hide();
            endingBefore = platform::isProgramEnding();
            if (way.mainStaysLoaded)
                menuItem(main, QStringLiteral("mnuFileNo(4)"))->trigger();
            else
                main->close();
        });
        // runUntilEnd returns only once the program ends, with exit code 0 expected for both ways.
        EXPECT_EQ(platform::runUntilEnd(), 0);
        EXPECT_FALSE(endingBefore);
        EXPECT_TRUE(platform::isProgramEnding());
        EXPECT_EQ(gradewindows::FPlayer::instance(false), nullptr);
        ASSERT_NE(hint, nullptr);
        // Ending must not unload the other window, whether it was showing or hidden.
        EXPECT_EQ(hint->unloads, 0);
        // Ending by the menu leaves the main window loaded, while the close box unloads it.
        EXPECT_EQ(loadedWindow(QStringLiteral("FrmMain")) != nullptr, way.mainStaysLoaded);
        discardWindows();
    }
}
