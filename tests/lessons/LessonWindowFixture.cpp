/*
 * Carries out the shared steps of the lesson window tests on the real main window and lesson
 * windows. startUp opens the databases, and openLesson shows the main window and opens a lesson by
 * its button or menu item. The accessors then find children of m_window by object name, so
 * m_window must be set, by openLesson or by the test itself, before any control is read. Message
 * boxes go to m_boxes, whose answer must be queued before the click that asks. TearDown discards
 * every window, so each test starts with none open.
 */
#include "LessonWindowFixture.h"

#include "lessons/ExerciseWindow.h"
#include "lessons/LessonTable.h"
#include "platform/ControlStyle.h"
#include "platform/LoadedForms.h"
#include "platform/ProgramInfo.h"
#include "shell/MainWindowOpening.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The feedback lines begin with a space, as the window shows them, and the tests compare them
// exactly.
const QString kAllRight = QStringLiteral(" 全問正解です！良く頑張りましたね。");
const QString kFixIt = QStringLiteral(" 間違った箇所を訂正しましょう！");
// Colours the tests compare with what platform::foreColor and platform::backColor report for a
// control.
const QColor kRightGreen(0, 80, 0);
const QColor kWrongRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);

void LessonWindowFixture::SetUp()
{
}

void LessonWindowFixture::TearDown()
{
    // The next test starts with no window open.
    discardWindows();
}

void LessonWindowFixture::startUp()
{
    m_folder.openDatabasesAsAtStartUp();
}

void LessonWindowFixture::makeActive(QWidget *window)
{
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
}

QWidget *LessonWindowFixture::showMainWindow()
{
    shell::showMainWindow();
    QWidget *main = platform::loadedForm(QStringLiteral("FrmMain"));
    if (main)
        makeActive(main);
    return main;
}

// Returns null, with a failed expectation, when the main window did not load. Otherwise it finds
// the lesson window by the name lessonWindowInfo gives for `index`, so a window that did not open
// leaves m_window null.
lessons::ExerciseWindow *LessonWindowFixture::openLesson(int index, bool byMenuItem)
{
    QWidget *main = showMainWindow();
    EXPECT_NE(main, nullptr);
    if (!main)
        return m_window = nullptr;
    if (byMenuItem)
        main->findChild<QAction *>(QStringLiteral("mnuProNo(%1)").arg(index))->trigger();
    else
        QTest::mouseClick(main->findChild<QPushButton *>(QStringLiteral("MainCmd(%1)").arg(index)), Qt::LeftButton);
    // qobject_cast gives null both when no form of that name is loaded and when the form is not an
    // ExerciseWindow.
    m_window = qobject_cast<lessons::ExerciseWindow *>(platform::loadedForm(QString::fromUtf8(lessons::lessonWindowInfo(index).windowName)));
    if (m_window)
        makeActive(m_window);
    return m_window;
}

QWidget *LessonWindowFixture::control(const QString &name) const
{
    return m_window->findChild<QWidget *>(name);
}

QLabel *LessonWindowFixture::label(const QString &name) const
{
    return m_window->findChild<QLabel *>(name);
}

QLineEdit *LessonWindowFixture::box(int k) const
{
    return m_window->findChild<QLineEdit *>(QStringLiteral("Kai%1").arg(k));
}

QAction *LessonWindowFixture::menuItem(const QString &name) const
{
    return m_window->findChild<QAction *>(name);
}

QString LessonWindowFixture::text(const QString &labelName) const
{
    return label(labelName)->text();
}

QWidget *LessonWindowFixture::focused() const
{
    return QApplication::focusWidget();
}

QColor LessonWindowFixture::textColour(const QWidget *control)
{
    return platform::foreColor(control);
}

QColor LessonWindowFixture::backColour(const QWidget *control)
{
    return platform::backColor(control);
}

void LessonWindowFixture::makeSet(platform::MsgAnswer answer)
{
    m_boxes.queueAnswer(answer);
    QTest::mouseClick(control(QStringLiteral("Cmd1")), Qt::LeftButton);
}

namespace {

// Counts the paint events a widget takes while it lives.
class PaintCount : public QObject
{
public:
    // Only watches: eventFilter returns false, so the widget still gets every event. The
    // destructor removes the filter through m_widget, so the widget must outlive this object.
    explicit PaintCount(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintCount() override { m_widget->removeEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A paint event adds 1, since the comparison converts to 0 or 1.
        m_count += event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget *m_widget;
    int m_count = 0;
};

} // namespace

// Returns the picture's paint count at the moment the counter first painted, so a picture left out
// of that pass gives 0. Both filters go away when the function returns.
int LessonWindowFixture::paintsOfNewSet(const QString &picture)
{
    // Whatever was waiting to be painted goes first.
    m_window->repaint();
    QApplication::processEvents();
    PaintCount pictureCount(control(picture));
    // The set counter changes with every set, and is painted in the same pass as the picture.
    PaintCount counterCount(control(QStringLiteral("Q_No")));
    makeSet();
    // qWaitFor keeps processing events until the counter has painted or its default timeout runs
    // out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return counterCount.count() > 0; })) << "the window was painted";
    return pictureCount.count();
}

void LessonWindowFixture::mark()
{
    QTest::mouseClick(control(QStringLiteral("Cmd2")), Qt::LeftButton);
}

// The box is emptied first, so the typed text replaces what was there. ASCII characters go as key
// clicks; any other character, such as a full-width digit, goes as a key event with
// Qt::Key_unknown that carries the character as its text.
void LessonWindowFixture::type(int k, const QString &typed)
{
    QLineEdit *answer = box(k);
    answer->clear();
    for (const QChar c : typed) {
        if (c.unicode() < 128)
            QTest::keyClick(answer, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, answer, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QWidget *LessonWindowFixture::openStandIn(const QString &name)
{
    auto *window = new QWidget;
    window->setObjectName(name);
    window->setWindowTitle(name);
    window->show();
    return window;
}

// Needs at least one recorded request; the tests call it only after a step that asks for a box.
const platform::MessageRequest &LessonWindowFixture::lastBox() const
{
    return m_boxes.requests().constLast();
}

// Each Tab goes to whatever holds the focus at that moment, so the list follows the window's focus
// chain from the current focus.
QList<QWidget *> LessonWindowFixture::tabThrough(int presses) const
{
    QList<QWidget *> visited;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        visited.append(focused());
    }
    return visited;
}

void LessonWindowFixture::expectPlainErrorBox() const
{
    // An ASSERT here returns only from this helper; the calling test goes on with its next line.
    ASSERT_FALSE(m_boxes.requests().isEmpty());
    EXPECT_EQ(lastBox().title, platform::programTitle());
    EXPECT_EQ(lastBox().icon, platform::MsgIcon::None);
    EXPECT_EQ(lastBox().buttons, platform::MsgButtons::Ok);
    EXPECT_FALSE(lastBox().text.isEmpty());
}
