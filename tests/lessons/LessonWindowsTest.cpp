// The five lesson windows as the main window opens them: caption, size, place, the frame's
// controls and menus at opening, and closing with the lesson's hint windows.
#include "LessonWindowFixture.h"

#include "common/AppState.h"
#include "common/Lessons.h"
#include "common/QuestionDraw.h"
#include "gradewindows/FPlayer.h"
#include "lessons/ExerciseWindow.h"
#include "lessons/LessonOpening.h"
#include "platform/Clock.h"
#include "platform/LoadedForms.h"
#include "platform/Twips.h"
#include "support/TestClock.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <map>
#include <set>

namespace {

// One expected lesson window: its index in the catalogue, its form name, caption and outer size in
// twips, and the hint forms that closing it must unload. The size checks subtract the frame from
// the converted size, so these are sizes with the frame.
struct LessonWindowRow
{
    int index;
    const char *name;
    const char *caption;
    int width;
    int height;
    // Hint forms this lesson's closing unloads. Every name in kHintWindows that is not listed here
    // must still be loaded after the close, so an empty list means all five stay open.
    std::vector<const char *> hintWindowsClosed;
};

// One row for each lesson of the catalogue, in its order: a lesson added needs its row here.
const LessonWindowRow kLessonWindows[] = {
    {0, "FrmPro1", "ポルデナ Vol ２ （原子の構造と電子配置）", 8625, 8250, {"FrmHint1"}},
    {1, "FrmPro2", "ポルデナ Vol ２ （組成式の決定）", 8640, 7695, {}},
    {2, "FrmPro3", "ポルデナ Vol ２ （元素の周期表）", 9150, 7215, {"FrmHint2"}},
    {3, "FrmPro4", "ポルデナ Vol ２ （分子の構造と共有結合）", 8715, 7335, {"FrmHint4"}},
    {4, "FrmPro5", "ポルデナ Vol ２ （結晶の種類と性質）", 9180, 7995, {"FrmHint5", "FrmHint52"}},
};

// This checks only the count of rows against the catalogue, not their order. The loops below open
// each row by its index, so rows out of order would fail at run time instead.
static_assert(std::size(kLessonWindows) == std::size(common::kLessons), "a row for every lesson of the catalogue");

const char *const kHintWindows[] = {"FrmHint1", "FrmHint2", "FrmHint4", "FrmHint5", "FrmHint52"};

// Returns a menu's items in order, with each separator as "-", so a whole menu can be compared as
// one list. The window must have a QMenu child with that object name.
QStringList itemTexts(const QWidget *window, const QString &menuName)
{
    QStringList texts;
    for (const QAction *item : window->findChild<QMenu *>(menuName)->actions())
        texts.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    return texts;
}

class LessonWindows : public LessonWindowFixture
{
};

} // namespace

TEST_F(LessonWindows, EachOpensWithItsCaptionSizePlaceAndPromptAndMarkingDisabled)
{
    // At 10:20:30 on the fixed clock, opening a lesson must store 10*3600 + 20*60 + 30 = 37230
    // seconds in LessonStart.
    startUp();
    TestClock clock{QDateTime(QDate(2026, 5, 1), QTime(10, 20, 30))};
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const LessonWindowRow &row : kLessonWindows) {
        SCOPED_TRACE(row.name);
        // Zeroed before each opening, so the check of 37230 below shows that this opening set the
        // value and not an earlier row.
        common::appState().LessonStart = 0;
        lessons::ExerciseWindow *window = openLesson(row.index);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isModal());
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(row.caption));
        // The size in twips is converted to pixels and the frame is taken off, so only the client
        // area is compared.
        EXPECT_EQ(window->size(), QSize(platform::px(row.width) - platform::Form::kFrameWidthPx,
                                        platform::px(row.height) - platform::Form::kFrameHeightPx));
        // Centred in twips and then converted: 15 twips a pixel, as the factor here assumes. For
        // example, a 1920-pixel screen is 28800 twips, minus FrmPro1's 8625 gives 20175, and half
        // of that is 10087.5 twips from the left.
        EXPECT_EQ(window->pos(), QPoint(platform::px((screen.width() * 15 - row.width) / 2.0),
                                        platform::px((screen.height() * 15 - row.height) / 2.0)));
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

        EXPECT_EQ(text("Q_No"), "0");
        EXPECT_EQ(text("Scor"), "0");
        EXPECT_EQ(text("KR"), " 問題作成ﾎﾞﾀﾝを押して下さい！");
        EXPECT_EQ(text("Label1"), "問 題");
        EXPECT_EQ(text("Label14"), "得　点");
        EXPECT_EQ(static_cast<QPushButton *>(control("Cmd1"))->text(), "問題作成");
        EXPECT_EQ(static_cast<QPushButton *>(control("Cmd2"))->text(), "採　点");
        EXPECT_TRUE(control("Cmd1")->isEnabled());
        // Marking stays off until a set is made. mnuStadyNo(1), the marking menu item, follows the
        // Cmd2 button.
        EXPECT_FALSE(control("Cmd2")->isEnabled());
        EXPECT_TRUE(menuItem("mnuStadyNo(0)")->isEnabled());
        EXPECT_FALSE(menuItem("mnuStadyNo(1)")->isEnabled());
        EXPECT_TRUE(menuItem("mnuStadyNo(2)")->isEnabled());
        EXPECT_EQ(common::appState().LessonStart, 10 * 3600 + 20 * 60 + 30);

        EXPECT_EQ(itemTexts(window, "mnuFile"),
                  QStringList({"プレイヤーの登録(&Q)", "成績の保存(&M)", "ベストランキング(&B)", "戻る(&C)", "-",
                               "プリンタの設定(&R)", "成績の印刷(&P)", "-", "終了(&X)"}));
        EXPECT_EQ(itemTexts(window, "mnuStady"), QStringList({"問題作成(&E)", "採点(&O)", "ヒント(&H)"}));
        EXPECT_EQ(itemTexts(window, "mnuHelp"),
                  QStringList({"目次(&D)", "キーワードで検索(&S)", "-", "バージョン情報"}));
        EXPECT_EQ(window->findChild<QMenu *>("mnuFile")->title(), "ファイル(&F)");
        EXPECT_EQ(window->findChild<QMenu *>("mnuStady")->title(), "学習スタート(&S)");
        EXPECT_EQ(window->findChild<QMenu *>("mnuHelp")->title(), "ヘルプ(&L)");
        // The nine mnuFileNo items include the two separators, and all of them must be enabled at
        // opening.
        for (int i = 0; i < 9; ++i)
            EXPECT_TRUE(menuItem(QStringLiteral("mnuFileNo(%1)").arg(i))->isEnabled()) << i;

        window->close();
        // Closing must unload the form and not only hide it, since the next row reopens a form by
        // name.
        EXPECT_FALSE(platform::IsFormLoaded(QString::fromUtf8(row.name)));
    }
}

TEST_F(LessonWindows, AnEnlargedWindowIsGreyToItsEdgesWithItsMenuBarAcross)
{
    startUp();
    const QColor grey(192, 192, 192);
    for (const LessonWindowRow &row : kLessonWindows) {
        SCOPED_TRACE(row.name);
        lessons::ExerciseWindow *window = openLesson(row.index);
        ASSERT_NE(window, nullptr);
        // The window is enlarged past its designed size by 120 by 90 pixels. The pixels two in
        // from the right and bottom edges must still be the grey background, (192, 192, 192).
        window->resize(window->size() + QSize(120, 90));
        const QImage image = window->grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), grey) << "bottom right corner";
        EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 2), grey) << "right edge";
        EXPECT_EQ(window->findChild<QMenuBar *>()->width(), window->width());
        // Windows are thrown away between rows so that the next lesson opens from a known start.
        discardWindows();
    }
}

TEST_F(LessonWindows, TheMainWindowsButtonsAndLessonItemsOpenTheLessonAndCloseTheMainWindow)
{
    startUp();
    for (const LessonWindowRow &row : kLessonWindows) {
        // Each lesson is opened twice: once by the main window's MainCmd button and once by its
        // mnuProNo menu item.
        for (bool byMenuItem : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (byMenuItem ? " by mnuProNo" : " by MainCmd"));
            gradewindows::FPlayer::instance(true); // a player registered before
            lessons::ExerciseWindow *window = openLesson(row.index, byMenuItem);
            ASSERT_NE(window, nullptr);
            // Compares the window's class name, with its namespace prefix, against the row's form
            // name. This catches a wrong class being made for a lesson index.
            EXPECT_EQ(QString::fromLatin1(window->metaObject()->className()), QStringLiteral("lessons::") + QLatin1String(row.name))
                << "the window made for the row is the row's own";
            EXPECT_TRUE(window->isVisible());
            EXPECT_FALSE(platform::IsFormLoaded("FrmMain"));
            EXPECT_FALSE(platform::IsFormLoaded("F_Player")) << "the main window's closing takes the player with it";
            // No override cursor may remain set after the lesson opens.
            EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is back to the default";

            window->close();
            // The main window is looked up by form name because its closing unloaded it, so a new
            // one must have been loaded.
            QWidget *main = platform::loadedForm("FrmMain");
            ASSERT_NE(main, nullptr) << "closing the lesson window shows the main window";
            EXPECT_TRUE(main->isVisible());
            discardWindows();
        }
    }
}

TEST_F(LessonWindows, ALessonHandsBackOnceToTheOpenerThatOpenedItAndToNoOther)
{
    startUp();
    // A main window shown before, gone without its closing steps: nothing of it may linger.
    showMainWindow();
    discardWindows();
    for (bool byBackItem : {false, true}) {
        SCOPED_TRACE(byBackItem ? "by 戻る(&C)" : "by its close box");
        int opened = 0;
        int closed = 0;
        bool shownWhenOpened = false;
        // Index 2 is FrmPro3. The opened callback records whether the lesson is already visible at
        // the moment it runs, which proves the order of steps: show the lesson first, then call
        // the opener.
        lessons::openLesson(2, {.opened =
                           [&] {
                               ++opened;
                               const QWidget *lesson = platform::loadedForm("FrmPro3");
                               shownWhenOpened = lesson && lesson->isVisible();
                           },
                       .closed = [&] { ++closed; }});
        // This overload of openLesson belongs to the lessons library, not the fixture, so the
        // window is found by its form name and stored for menuItem and the later checks.
        m_window = qobject_cast<lessons::ExerciseWindow *>(platform::loadedForm("FrmPro3"));
        ASSERT_NE(m_window, nullptr);
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(shownWhenOpened) << "the opener steps aside once the lesson is on the screen";
        EXPECT_EQ(closed, 0);

        if (byBackItem)
            menuItem("mnuFileNo(3)")->trigger();
        else
            m_window->close();
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(platform::IsFormLoaded("FrmPro3"));
        // The caller's own closed callback replaces the step that shows the main window, so
        // FrmMain must not load.
        EXPECT_FALSE(platform::IsFormLoaded("FrmMain")) << "only the opener's own step runs";
    }
}

TEST_F(LessonWindows, TheMainWindowBackClearsTheDrawListAndTheNextStayStartsAfresh)
{
    startUp();
    ASSERT_NE(openLesson(4), nullptr);
    // Yes is queued to answer the confirmation box that the make-set button raises.
    m_boxes.queueAnswer(platform::MsgAnswer::Yes);
    QTest::mouseClick(control("Cmd1"), Qt::LeftButton);
    ASSERT_EQ(text("Q_No"), "1");
    // UsedCount counts from 1 on an empty list, so 5 means four entries.
    ASSERT_EQ(common::drawState().UsedCount, 5) << "four numbers drawn";

    menuItem("mnuFileNo(3)")->trigger(); // 戻る(&C)
    QWidget *main = platform::loadedForm("FrmMain");
    ASSERT_NE(main, nullptr);
    // The draw list is checked only after the main window has been made active, as the reset is
    // expected by then.
    makeActive(main);
    EXPECT_EQ(common::drawState().UsedCount, 1);
    // After the reset, UsedCount is back at 1 and the first slot is zero, which is the same state
    // an empty list starts in.
    EXPECT_EQ(common::drawState().UsedNo[1], 0);

    ASSERT_NE(openLesson(4), nullptr);
    EXPECT_EQ(text("Q_No"), "0");
    EXPECT_EQ(text("Scor"), "0");
    EXPECT_EQ(text("KR"), " 問題作成ﾎﾞﾀﾝを押して下さい！");
    EXPECT_FALSE(control("Cmd2")->isEnabled());
}

// How many questions a lesson draws, each different, before its draw list starts afresh, by
// lesson number; the formulas lesson draws its ions by itself.
TEST_F(LessonWindows, EachLessonDrawsItsLimitOfDifferentQuestionsBeforeStartingAfresh)
{
    // The limits are keyed by lesson number. Any lesson not in this map is skipped by the loop.
    const std::map<short, int> drawLimits = {{21, 40}, {23, 50}, {24, 20}, {25, 20}};
    startUp();
    for (int index = 0; index < common::kLessonCount; ++index) {
        const common::Lesson &lesson = common::kLessons[std::size_t(index)];
        const auto limit = drawLimits.find(lesson.number);
        if (limit == drawLimits.end())
            continue;
        SCOPED_TRACE(lesson.name);
        ASSERT_NE(openLesson(index), nullptr);
        const common::DrawState &draw = common::drawState();
        std::set<short> drawn;
        int drawnBeforeAfresh = -1;
        // The loop allows limit + 1 sets, which is enough because each set adds at least one
        // number. It stops at the first set that does not raise UsedCount, meaning the list
        // started afresh. Since UsedCount starts at 1, before - 1 is the count of numbers drawn.
        // For example, with four numbers a set and a limit of 20, the sixth set finds 21 and the
        // count does not rise, giving 20.
        for (int set = 0; set <= limit->second && drawnBeforeAfresh < 0; ++set) {
            const int before = draw.UsedCount;
            makeSet();
            if (draw.UsedCount <= before) {
                drawnBeforeAfresh = before - 1;
                break;
            }
            // Only the numbers added by this set are inserted. A false second member means the
            // number was already drawn since the last restart.
            for (int j = before; j < draw.UsedCount; ++j)
                EXPECT_TRUE(drawn.insert(draw.UsedNo[std::size_t(j)]).second) << "drawn twice: " << draw.UsedNo[std::size_t(j)];
        }
        EXPECT_EQ(drawnBeforeAfresh, limit->second);
        EXPECT_EQ(int(drawn.size()), limit->second);
        discardWindows();
        // The draw state is cleared so that the next lesson does not start on this lesson's list.
        common::drawState().clear();
    }
}

TEST_F(LessonWindows, ClosingClosesTheLessonsOwnHintWindowsAndNoOthers)
{
    startUp();
    for (const LessonWindowRow &row : kLessonWindows) {
        for (bool byBackItem : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (byBackItem ? " by 戻る(&C)" : " by its close box"));
            for (const char *hint : kHintWindows)
                openStandIn(hint);
            lessons::ExerciseWindow *window = openLesson(row.index);
            ASSERT_NE(window, nullptr);
            if (byBackItem)
                menuItem("mnuFileNo(3)")->trigger();
            else
                window->close();
            EXPECT_FALSE(platform::IsFormLoaded(QString::fromUtf8(row.name)));
            for (const char *hint : kHintWindows) {
                // Names are compared by their characters with qstrcmp; comparing the pointers
                // would compare addresses.
                const bool closes = std::find_if(row.hintWindowsClosed.begin(), row.hintWindowsClosed.end(),
                                                 [&](const char *name) { return qstrcmp(name, hint) == 0; })
                                    != row.hintWindowsClosed.end();
                EXPECT_EQ(platform::IsFormLoaded(hint), !closes) << hint;
            }
            discardWindows(); // the stand-ins left open
        }
    }
}

TEST_F(LessonWindows, ClosingTheCrystalsWindowClosesTheLatticeWindowEvenWithoutTheTableHint)
{
    startUp();
    // Only FrmHint52 is open, not FrmHint5, so the lattice window must close on its own condition
    // and not only alongside the table hint.
    openStandIn("FrmHint52");
    ASSERT_NE(openLesson(4), nullptr);
    m_window->close();
    EXPECT_FALSE(platform::IsFormLoaded("FrmHint52"));
}
