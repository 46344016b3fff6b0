// The player window F_Player: its layout, Enter and focus colours, its buttons, and its life.
#include "common/AppState.h"
#include "common/GradeSaving.h"
#include "gradewindows/FPlayer.h"
#include "platform/ControlStyle.h"
#include "platform/FontMap.h"
#include "platform/LoadedForms.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "support/TestProgramFolder.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using platform::rectFromTwips;

// Every test unloads the window when it ends, so the next test's player() loads a fresh one with
// the initial texts.
class PlayerWindow : public ::testing::Test
{
protected:
    void TearDown() override
    {
        gradewindows::FPlayer::unload();
        // Runs the deletions posted with deleteLater now, so the unloaded window is really gone
        // before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // instance(true) loads the window when it is not loaded; instance(false) gives nullptr in that
    // case, as the unloading test checks.
    static gradewindows::FPlayer *player() { return gradewindows::FPlayer::instance(true); }
    template <typename T>
    static T *control(const char *name)
    {
        // A control missing under that name is recorded as a failure naming it, and nullptr is
        // returned.
        T *found = player()->findChild<T *>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Text1 to Text3 are the year, class and number boxes, and Text4 is the name box, as the
    // labels 年, 組 and 番 beside them show.
    static QLineEdit *box(int index) { return control<QLineEdit>(QStringLiteral("Text%1").arg(index).toUtf8()); }

    // Shows the window modal, runs the steps inside its loop, and returns once it is hidden.
    void whileShown(const std::function<void()> &steps)
    {
        bool ran = false;
        // Queued with the window as context, so the steps run only once showUntilHidden has
        // started its loop. The window is made active first so that focus and key clicks land in
        // it. The steps must hide the window, or showUntilHidden never returns.
        QTimer::singleShot(0, player(), [&] {
            QApplication::setActiveWindow(player());
            steps();
            ran = true;
        });
        // The lesson window is passed as owner; the player window is its child only while shown.
        player()->showUntilHidden(&lessonWindow);
        EXPECT_TRUE(ran);
        EXPECT_FALSE(player()->isVisible());
    }

    platform::MessageBox::Recorder boxes;
    QWidget lessonWindow; // the window that shows the player window
};

TEST_F(PlayerWindow, ControlsStandWhereTheWindowPutsThem)
{
    gradewindows::FPlayer *window = player();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("プレイヤーの登録"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint) << "no control box";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Sizes are in twips, and screen.width() * 15 turns the screen into twips at 15 a pixel. The
    // window is centred: on a 1920-pixel screen, (28800 - 6480) / 2 = 11160 twips from the left.
    EXPECT_EQ(window->outerWidthTwips(), 6480);
    EXPECT_EQ(window->outerHeightTwips(), 2685);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window->pos(), QPoint(platform::px((screen.width() * 15 - 6480) / 2.0),
                                    platform::px((screen.height() * 15 - 2685) / 2.0)));

    const struct
    {
        const char *name;
        QRect place;
        const char *text;
        Qt::Alignment alignment;
    } controls[] = {
        {"Label1", rectFromTwips(420, 300, 3885, 315), "プレイヤー名を入力して下さい！", {}},
        {"Text1", rectFromTwips(480, 720, 495, 375), "", Qt::AlignHCenter},
        {"Label2", rectFromTwips(1020, 780, 375, 375), "年", {}},
        {"Text2", rectFromTwips(1320, 720, 495, 375), "", Qt::AlignHCenter},
        {"Label3", rectFromTwips(1860, 780, 375, 375), "組", {}},
        {"Text3", rectFromTwips(2160, 720, 495, 375), "", Qt::AlignHCenter},
        {"Label4", rectFromTwips(2700, 780, 375, 375), "番", {}},
        {"Text4", rectFromTwips(3120, 720, 2835, 375), " ", Qt::AlignLeft},
        {"Cmd1", rectFromTwips(2880, 1440, 1455, 495), "キャンセル", {}},
        {"Cmd2", rectFromTwips(4500, 1440, 1455, 495), "ＯＫ", {}},
    };
    // Every control uses the family mapped from the design font, at 12 points and bold; only
    // Label1 is italic.
    const QString family = platform::FontMap::familyFor(QStringLiteral("ＭＳ Ｐゴシック"));
    for (const auto &c : controls) {
        SCOPED_TRACE(c.name);
        QWidget *widget = control<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.place);
        EXPECT_EQ(widget->font().family(), family);
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), 12);
        EXPECT_TRUE(widget->font().bold());
        EXPECT_EQ(widget->font().italic(), QByteArray(c.name) == "Label1");
        if (auto *label = qobject_cast<QLabel *>(widget))
            EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
        if (auto *button = qobject_cast<QPushButton *>(widget))
            EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
        if (auto *text = qobject_cast<QLineEdit *>(widget)) {
            EXPECT_EQ(text->text(), QString::fromUtf8(c.text));
            // Labels carry an empty alignment; only the text boxes' alignment is checked.
            EXPECT_TRUE(text->alignment() & c.alignment);
            // 32767 is QLineEdit's own default maximum, meaning no limit has been set.
            EXPECT_EQ(text->maxLength(), 32767) << "no length limit";
        }
    }
    EXPECT_FALSE(box(1)->testAttribute(Qt::WA_InputMethodEnabled)) << "number boxes: input method off";
    EXPECT_TRUE(box(4)->testAttribute(Qt::WA_InputMethodEnabled)) << "name box: input method on";
}

TEST_F(PlayerWindow, EnterMovesOnToOkPastCancelAndFocusTurnsTheBoxYellow)
{
    const QColor yellow(255, 255, 0);
    const QColor white(255, 255, 255);
    whileShown([&] {
        EXPECT_EQ(QApplication::focusWidget(), box(1)) << "the first box has the focus when the window opens";
        for (int index = 1; index <= 4; ++index) {
            SCOPED_TRACE(index);
            // The focused box is yellow and the other three are white; Return then moves the focus
            // on.
            EXPECT_EQ(platform::backColor(box(index)), yellow);
            for (int other = 1; other <= 4; ++other) {
                if (other != index)
                    EXPECT_EQ(platform::backColor(box(other)), white) << other;
            }
            QTest::keyClick(box(index), Qt::Key_Return);
        }
        // After the name box, Return goes to ＯＫ, although the Tab order puts キャンセル first (next
        // test).
        EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>("Cmd2")) << "ＯＫ, not キャンセル";
        EXPECT_EQ(platform::backColor(box(4)), white);
        EXPECT_TRUE(boxes.requests().isEmpty());
        QTest::keyClick(control<QPushButton>("Cmd2"), Qt::Key_Return); // presses ＯＫ
    });
    ASSERT_EQ(boxes.requests().size(), 1);
    EXPECT_EQ(boxes.requests()[0].text, QStringLiteral("プレイヤーの登録完了！"));
    EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("確認メッセージ"));
    EXPECT_EQ(boxes.requests()[0].icon, platform::MsgIcon::Information);
}

TEST_F(PlayerWindow, TabGoesThroughTheBoxesThenCancelThenOk)
{
    whileShown([&] {
        // Focus starts in box 1, so the first Tab goes to box 2; the buttons follow in キャンセル, ＯＫ
        // order.
        const QWidget *expected[] = {box(2), box(3), box(4), control<QPushButton>("Cmd1"), control<QPushButton>("Cmd2")};
        for (const QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
        }
        // Hiding the window ends showUntilHidden.
        player()->hide();
    });
}

TEST_F(PlayerWindow, ButtonsHideTheWindowAndTheTextsStayWhileItIsLoaded)
{
    whileShown([&] {
        QTest::keyClicks(box(1), QStringLiteral("2"));
        QInputMethodEvent typed; // the name comes through the input method
        typed.setCommitString(QStringLiteral("花子"));
        QApplication::sendEvent(box(4), &typed);
        QTest::mouseClick(control<QPushButton>("Cmd1"), Qt::LeftButton);
    });
    EXPECT_TRUE(boxes.requests().isEmpty()) << "キャンセル hides without a message";
    // The texts can still be read after the window hides, because it stays loaded.
    EXPECT_EQ(player()->boxText(1), QStringLiteral("2"));
    // Box 4 starts with a single blank, and the committed text lands after it, giving " 花子".
    EXPECT_EQ(player()->boxText(4), QStringLiteral(" 花子"));

    whileShown([&] {
        EXPECT_EQ(box(1)->text(), QStringLiteral("2")) << "shown again with the same texts";
        QTest::mouseClick(control<QPushButton>("Cmd2"), Qt::LeftButton);
    });
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("プレイヤーの登録完了！")});
    EXPECT_TRUE(platform::IsFormLoaded(QStringLiteral("F_Player")));

    gradewindows::FPlayer::unload();
    EXPECT_FALSE(platform::IsFormLoaded(QStringLiteral("F_Player")));
    EXPECT_EQ(gradewindows::FPlayer::instance(false), nullptr);
    // player() loads the window anew here: box 1 starts empty and box 4 with one blank.
    EXPECT_EQ(player()->boxText(1), QString()) << "the next loading starts from the initial texts";
    EXPECT_EQ(player()->boxText(4), QStringLiteral(" "));
}

// Closed from the window manager (Alt+F4), though it has no close box, the window hides as its
// buttons do and keeps the entries. It is owned by the lesson window only while it shows: the
// entries outlive that window, and the window has no button in the task bar.
TEST_F(PlayerWindow, ClosedByTheWindowManagerItHidesAndKeepsItsEntries)
{
    EXPECT_FALSE(player()->showsInTaskbar());
    whileShown([&] {
        EXPECT_EQ(player()->parentWidget(), &lessonWindow);
        for (int i = 1; i <= 4; ++i)
            box(i)->setText(QStringLiteral("%1").arg(i));
        // The close request a window manager sends: the window hides rather than unloading.
        player()->windowHandle()->close(); // as the window manager closes a window
    });
    EXPECT_TRUE(platform::IsFormLoaded(QStringLiteral("F_Player")));
    // Once hidden, the window no longer belongs to the lesson window.
    EXPECT_EQ(player()->parentWidget(), nullptr);
    // entry() takes the name from box 4.
    EXPECT_EQ(player()->entry().name, QStringLiteral("4"));
    whileShown([&] {
        EXPECT_EQ(box(1)->text(), QStringLiteral("1")) << "shown again with the same texts";
        player()->hide();
    });
}

TEST_F(PlayerWindow, OkWithUntouchedBoxesRegistersButSavingRefusesThePlayer)
{
    TestProgramFolder folder;
    // Opens the databases as the program does at start-up, which SaveSeiseki needs.
    folder.openDatabasesAsAtStartUp();
    whileShown([&] { QTest::mouseClick(control<QPushButton>("Cmd2"), Qt::LeftButton); });
    // With box 1 empty and box 4 holding a single blank, saving answers with the second message.
    common::SaveSeiseki(player()->entry(), 10, 25, QStringLiteral("結晶の種類と性質"));
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("プレイヤーの登録完了！"),
                                          QStringLiteral("プレイヤーを正しく入力して下さい！")}));
}

} // namespace
