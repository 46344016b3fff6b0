// The hint windows of the atomic-structure and molecular-structure lessons, opened from the
// Study menu: modeless, brought back where the user left them, closed with their lesson.
#include "LessonWindowFixture.h"

#include "lessons/ExerciseWindow.h"
#include "platform/LoadedForms.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace {

class HintOpening : public LessonWindowFixture
{
};

// Each entry gives a lesson's index, its hint form's name and the object name of the hint's close
// button.
const struct
{
    int lesson;
    const char *hint;
    const char *closeButton;
} kLessonHints[] = {{0, "FrmHint1", "Command1"}, {3, "FrmHint4", "Comd1"}};

} // namespace

TEST_F(HintOpening, TheHintItemShowsTheLessonsHintWindowWhichClosesWithTheLesson)
{
    startUp();
    for (const auto &c : kLessonHints) {
        SCOPED_TRACE(c.hint);
        const QString name = QString::fromLatin1(c.hint);
        ASSERT_NE(openLesson(c.lesson), nullptr);
        menuItem("mnuStadyNo(2)")->trigger();
        QWidget *hint = platform::loadedForm(name);
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->isVisible());
        EXPECT_FALSE(hint->isModal());

        // Moved by the user and asked for again: the same window, where the user put it.
        hint->move(hint->pos() + QPoint(37, 21));
        const QPoint moved = hint->pos();
        // The lesson window is made active again before the item is triggered a second time, as it
        // was the first time.
        makeActive(m_window);
        menuItem("mnuStadyNo(2)")->trigger();
        EXPECT_EQ(platform::loadedForm(name), hint);
        EXPECT_EQ(hint->pos(), moved);
        EXPECT_TRUE(hint->isVisible());

        m_window->close();
        // Closing the lesson unloads its hint, while the main form stays loaded and no box is
        // shown.
        EXPECT_EQ(platform::loadedForm(name), nullptr) << "closed with its lesson";
        EXPECT_NE(platform::loadedForm(QStringLiteral("FrmMain")), nullptr);
        EXPECT_TRUE(m_boxes.requests().isEmpty());
    }
}

TEST_F(HintOpening, AHintClosedFirstLeavesItsLessonOpenAndNothingToCloseLater)
{
    startUp();
    for (const auto &c : kLessonHints) {
        SCOPED_TRACE(c.hint);
        ASSERT_NE(openLesson(c.lesson), nullptr);
        menuItem("mnuStadyNo(2)")->trigger();
        QWidget *hint = platform::loadedForm(QString::fromLatin1(c.hint));
        ASSERT_NE(hint, nullptr);
        QTest::mouseClick(hint->findChild<QPushButton *>(QString::fromLatin1(c.closeButton)), Qt::LeftButton);
        // Deferred deletions are delivered here, so a hint released through deleteLater is gone
        // before loadedForm is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(platform::loadedForm(QString::fromLatin1(c.hint)), nullptr);
        // Closing the hint must not close the lesson that opened it.
        EXPECT_TRUE(m_window->isVisible()) << "the lesson stays open";
        m_window->close();
        EXPECT_NE(platform::loadedForm(QStringLiteral("FrmMain")), nullptr);
        EXPECT_TRUE(m_boxes.requests().isEmpty());
    }
}
