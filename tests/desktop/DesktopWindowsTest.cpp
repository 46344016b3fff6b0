// The windows on a desktop with a window manager: which window is active after a message box or
// an owned window closes, which title-bar buttons and resizing the window manager offers, and
// whether a window opens whole on an 800 × 600 screen.
#include "DesktopSession.h"

#include "gradewindows/FPlayer.h"
#include "hints/HintWindows.h"
#include "lessons/ExerciseWindow.h"
#include "lessons/LessonTable.h"
#include "platform/Form.h"
#include "platform/HelpWindow.h"
#include "platform/LoadedForms.h"
#include "platform/MessageBox.h"
#include "platform/PrinterSetupDialog.h"
#include "platform/WorkProgress.h"
#include "shell/MainWindowOpening.h"
#include "support/TestProgramFolder.h"
#include "support/Windows.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 10000;

bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, kWaitMs);
}

// Runs `action` on the window that `find` gives, once that window is the active one, as the
// user acts on a window only when it has come up in front. Should it never become active, the
// action runs all the same after a while (so that no modal window is left open), and the test fails.
void onceActive(const std::function<QWidget *()> &find, const std::function<void(QWidget *)> &action)
{
    auto *timer = new QTimer;
    auto *waited = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, find, action] {
        QWidget *window = find();
        *waited += timer->interval();
        const bool active = window && QApplication::activeWindow() == window;
        if (!active && (!window || *waited < kWaitMs))
            return;
        if (!active)
            ADD_FAILURE() << window->objectName().toStdString() << " never became the active window";
        timer->stop();
        timer->deleteLater();
        delete waited;
        QPointer<QWidget> target(window);
        QTimer::singleShot(0, [target, action] {
            if (target)
                action(target);
        });
    });
    timer->start(50);
}

// The actions the window manager allows on the window once it has shown and taken it in.
QStringList allowedActionsOnceShown(QWidget *window)
{
    QStringList actions;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window, kWaitMs));
    EXPECT_TRUE(waitFor([&] { return !(actions = wm::allowedActions(window->winId())).isEmpty(); }));
    return actions;
}

// Asked to take another size, the window keeps its own: in the program at once, and on the X
// server once the server has answered (a window that took the new size would show it there).
void expectKeepsItsSize(QWidget *window, QSize asked)
{
    const QSize kept = window->size();
    window->resize(asked);
    EXPECT_EQ(window->size(), kept);
    EXPECT_TRUE(waitFor([&] { return wm::serverSize(window->winId()) == kept; }))
        << wm::serverSize(window->winId()).width() << "x" << wm::serverSize(window->winId()).height();
    EXPECT_EQ(window->size(), kept);
}

// Notes the size of the first window of that name at the moment it is shown.
class SizeAtShow : public QObject
{
public:
    explicit SizeAtShow(const QString &name) : m_name(name) { qApp->installEventFilter(this); }
    QWidget *window = nullptr;
    QSize size;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!window && event->type() == QEvent::Show && widget && widget->objectName() == m_name) {
            window = widget;
            size = widget->size();
        }
        return false;
    }

private:
    QString m_name;
};

QWidget *activeMessageBox()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

// The window as the user and the window manager see it: Qt's active window with the focus where
// it was, and the window manager's active window the same.
void expectActiveWithFocus(QWidget *window, QWidget *focus)
{
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == window; }))
        << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    EXPECT_TRUE(waitFor([&] { return wm::activeWindow() == window->winId(); }))
        << "the window manager holds no window of the program active";
    EXPECT_EQ(QApplication::focusWidget(), focus);
}

class Desktop : public ::testing::Test
{
protected:
    void SetUp() override { m_folder.openDatabasesAsAtStartUp(); }
    void TearDown() override { discardWindows(); }

    static QWidget *makeActive(QWidget *window)
    {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, kWaitMs)) << window->objectName().toStdString();
        return window;
    }

    static lessons::ExerciseWindow *openLesson(int index)
    {
        shell::showMainWindow();
        QWidget *main = platform::loadedForm(QStringLiteral("FrmMain"));
        if (!main)
            return nullptr;
        makeActive(main);
        QTest::mouseClick(main->findChild<QPushButton *>(QStringLiteral("MainCmd(%1)").arg(index)), Qt::LeftButton);
        auto *lesson = qobject_cast<lessons::ExerciseWindow *>(
            platform::loadedForm(QString::fromUtf8(lessons::lessonWindowInfo(index).windowName)));
        if (lesson)
            makeActive(lesson);
        return lesson;
    }

    // The lesson window with the focus on its "問題作成" button.
    QWidget *lessonWithFocus()
    {
        m_lesson = openLesson(4);
        if (!m_lesson)
            return nullptr;
        m_focus = m_lesson->findChild<QPushButton *>(QStringLiteral("Cmd1"));
        m_focus->setFocus();
        EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == m_focus; }));
        return m_lesson;
    }

    void runMenuItem(const QString &name) { m_lesson->findChild<QAction *>(name)->trigger(); }

    TestProgramFolder m_folder;
    lessons::ExerciseWindow *m_lesson = nullptr;
    QWidget *m_focus = nullptr;
};

} // namespace

TEST_F(Desktop, AfterThePlayerIsRegisteredTheLessonWindowIsActiveAgainWithItsFocus)
{
    ASSERT_NE(lessonWithFocus(), nullptr);
    QString shownText;
    onceActive([] { return platform::loadedForm(QStringLiteral("F_Player")); },
               [](QWidget *player) { QTest::mouseClick(player->findChild<QPushButton *>(QStringLiteral("Cmd2")), Qt::LeftButton); });
    onceActive(activeMessageBox, [&shownText](QWidget *box) {
        shownText = static_cast<QMessageBox *>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    runMenuItem(QStringLiteral("mnuFileNo(0)"));
    EXPECT_EQ(shownText, "プレイヤーの登録完了！");
    EXPECT_TRUE(gradewindows::FPlayer::instance(false)->isHidden());
    expectActiveWithFocus(m_lesson, m_focus);

    // Cancel, without a message box in between, gives the window back as well.
    onceActive([] { return platform::loadedForm(QStringLiteral("F_Player")); },
               [](QWidget *player) { QTest::mouseClick(player->findChild<QPushButton *>(QStringLiteral("Cmd1")), Qt::LeftButton); });
    runMenuItem(QStringLiteral("mnuFileNo(0)"));
    expectActiveWithFocus(m_lesson, m_focus);
}

TEST_F(Desktop, AfterAMessageBoxOrAnOwnedWindowClosesItsOwnerIsActiveWithItsFocus)
{
    ASSERT_NE(lessonWithFocus(), nullptr);
    struct Case
    {
        const char *what;
        std::function<QWidget *()> find;
        std::function<void(QWidget *)> answer;
        std::function<void(lessons::ExerciseWindow *)> open;
    };
    const Case cases[] = {
        {"message box", activeMessageBox, [](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); },
         [](lessons::ExerciseWindow *) {
             platform::MessageBox::show(QStringLiteral("成績データを保存しますか？"), QStringLiteral("確認メッセージ"),
                                        platform::MsgIcon::Question, platform::MsgButtons::YesNo);
         }},
        {"version window", [] { return platform::loadedForm(QStringLiteral("FrmVer")); },
         [](QWidget *version) { QTest::mouseClick(version->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton); },
         [](lessons::ExerciseWindow *lesson) { lesson->findChild<QAction *>(QStringLiteral("mnuHelpNo(3)"))->trigger(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        onceActive(c.find, c.answer);
        c.open(m_lesson);
        expectActiveWithFocus(m_lesson, m_focus);
    }
}

TEST_F(Desktop, FixedWindowsCannotBeMaximisedOrResizedAndLessonWindowsNotShrunk)
{
    struct Case
    {
        const char *name;
        std::function<QWidget *()> open;
        bool sizable;
    };
    const Case cases[] = {
        {"FrmMain", [] { shell::showMainWindow(); return platform::loadedForm(QStringLiteral("FrmMain")); }, false},
        {"F_Player", [] { gradewindows::FPlayer *player = gradewindows::FPlayer::instance(true); player->show(); return static_cast<QWidget *>(player); }, false},
        {"FrmHint5", [] { hints::showHintWindow(QStringLiteral("FrmHint5")); return platform::loadedForm(QStringLiteral("FrmHint5")); }, false},
        {"FrmHint52", [] { hints::showHintWindow(QStringLiteral("FrmHint52")); return platform::loadedForm(QStringLiteral("FrmHint52")); }, false},
        {"FrmPro3", [] { return static_cast<QWidget *>(openLesson(2)); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *window = c.open();
        ASSERT_NE(window, nullptr);
        const QStringList actions = allowedActionsOnceShown(window);
        // openbox offers maximising on every resizable window, whatever the window asks for;
        // the window itself asks for no maximise button (checked on every platform).
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        if (!c.sizable) {
            EXPECT_FALSE(actions.contains(QStringLiteral("MAXIMIZE_HORZ")) || actions.contains(QStringLiteral("MAXIMIZE_VERT")))
                << actions.join(QLatin1Char(' ')).toStdString();
        }
        EXPECT_EQ(actions.contains(QStringLiteral("RESIZE")), c.sizable) << actions.join(QLatin1Char(' ')).toStdString();
        if (c.sizable) {
            EXPECT_TRUE(actions.contains(QStringLiteral("MINIMIZE")));
            // It grows but never shrinks below the size it opens at, where every control shows.
            const QSize opened = window->size();
            EXPECT_EQ(wm::minimumSize(window->winId()), opened);
            expectKeepsItsSize(window, opened / 2);
        }
        discardWindows();
    }
}

// The dialogs of the window layer (the printer set-up, the progress window) are fixed in size as
// the program's own dialogs are: no maximising or resizing offered, and asked to grow, they keep
// their size.
TEST_F(Desktop, ThePrinterSetUpAndTheProgressWindowAreFixedInSize)
{
    // `opened`: the size the window had when it was shown.
    const auto expectFixed = [](QWidget *window, QSize opened) {
        const QStringList actions = allowedActionsOnceShown(window);
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(actions.contains(QStringLiteral("MAXIMIZE_HORZ")) || actions.contains(QStringLiteral("MAXIMIZE_VERT")))
            << actions.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(actions.contains(QStringLiteral("RESIZE"))) << actions.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(actions.contains(QStringLiteral("CLOSE"))) << actions.join(QLatin1Char(' ')).toStdString();
        // Once the window manager holds the window's least size, the window has settled: it is
        // still the size it was shown at.
        EXPECT_TRUE(waitFor([&] { return wm::minimumSize(window->winId()) == window->size(); }))
            << wm::minimumSize(window->winId()).width() << "x" << wm::minimumSize(window->winId()).height();
        EXPECT_EQ(window->size(), opened) << window->width() << "x" << window->height();
        expectKeepsItsSize(window, opened * 2);
    };

    {
        SCOPED_TRACE("printer set-up");
        bool looked = false;
        onceActive([] { return QApplication::activeModalWidget(); }, [&](QWidget *dialog) {
            EXPECT_EQ(dialog->objectName(), QStringLiteral("PrinterSetupDialog"));
            expectFixed(dialog, dialog->size());
            looked = true;
            static_cast<QDialog *>(dialog)->reject();
        });
        EXPECT_FALSE(platform::PrinterSetupDialog::run(nullptr));
        EXPECT_TRUE(looked);
    }
    {
        SCOPED_TRACE("progress window");
        platform::WorkProgress::setDelayForTesting(0);
        SizeAtShow shown(QStringLiteral("WorkProgress"));
        {
            platform::WorkProgress progress(QStringLiteral("成績を読み込んでいます。"), QStringLiteral("件"), true);
            progress.setTotal(10);
            progress.report(1);
            ASSERT_NE(shown.window, nullptr);
            expectFixed(shown.window, shown.size);
        }
        platform::WorkProgress::setDelayForTesting(-1);
    }
}

TEST_F(Desktop, TheHelpWindowOpensWholeOnAnEightHundredBySixHundredScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 600));
    platform::HelpWindow::showContents(m_folder.file(QStringLiteral("qkdmupo.hlp")));
    QWidget *help = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("HelpWindow") && widget->isVisible())
                help = widget;
        return help != nullptr;
    }));
    // Decorated by the window manager: the frame is larger than the window.
    EXPECT_TRUE(waitFor([&] { return help->frameGeometry().height() > help->height(); }));
    EXPECT_TRUE(screen.contains(help->frameGeometry()))
        << help->frameGeometry().x() << "," << help->frameGeometry().y() << " " << help->frameGeometry().width()
        << "x" << help->frameGeometry().height();
    help->close();
}
