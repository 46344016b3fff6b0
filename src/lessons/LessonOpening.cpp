#include "lessons/LessonOpening.h"

#include "lessons/ExerciseWindow.h"
#include "lessons/LessonTable.h"

#include <QApplication>

namespace lessons {

void openLesson(int index, const LessonHandOff &handOff)
{
    if (index < 0 || index >= common::kLessonCount)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const LessonWindowInfo &lesson = lessonWindowInfo(index);
    ExerciseWindow *window = lesson.makeWindow(lesson);
    window->setClosedStep(handOff.closed);
    window->load();
    window->show();
    if (handOff.opened)
        handOff.opened();
    // The lesson takes over from its opener: it becomes the active window.
    window->raise();
    window->activateWindow();
    QApplication::restoreOverrideCursor();
}

} // namespace lessons
