#include "lessons/LessonOpening.h"

#include "lessons/FrmPro1.h"
#include "lessons/FrmPro2.h"
#include "lessons/FrmPro3.h"
#include "lessons/FrmPro4.h"
#include "lessons/FrmPro5.h"
#include "platform/LoadedForms.h"

#include <QApplication>

namespace {

ExerciseWindow *newLessonWindow(int index)
{
    switch (index) {
    case 0: return new FrmPro1;
    case 1: return new FrmPro2;
    case 2: return new FrmPro3;
    case 3: return new FrmPro4;
    case 4: return new FrmPro5;
    default: return nullptr;
    }
}

} // namespace

void OpenLesson(int index)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (ExerciseWindow *window = newLessonWindow(index)) {
        window->load();
        window->show();
        platform::unloadForm(QStringLiteral("FrmMain"));
        // The lesson takes over from the main window: it becomes the active window.
        window->raise();
        window->activateWindow();
    }
    QApplication::restoreOverrideCursor();
}
