#include "lessons/LessonOpening.h"

#include "lessons/FrmPro1.h"
#include "lessons/FrmPro2.h"
#include "lessons/FrmPro3.h"
#include "lessons/FrmPro4.h"
#include "lessons/FrmPro5.h"

#include <QApplication>

#include <array>

namespace lessons {

namespace {

template <typename Window>
ExerciseWindow *makeWindow()
{
    return new Window;
}

// How each lesson's window is made, one row per lesson of the catalogue, in its order.
struct LessonWindowMaker
{
    short number;
    ExerciseWindow *(*make)();
};

constexpr auto kWindowMakers = std::to_array<LessonWindowMaker>({
    {.number = 21, .make = &makeWindow<FrmPro1>},
    {.number = 22, .make = &makeWindow<FrmPro2>},
    {.number = 23, .make = &makeWindow<FrmPro3>},
    {.number = 24, .make = &makeWindow<FrmPro4>},
    {.number = 25, .make = &makeWindow<FrmPro5>},
});

constexpr bool makersFollowTheCatalogue()
{
    for (int i = 0; i < common::kLessonCount; ++i) {
        if (kWindowMakers[std::size_t(i)].number != common::kLessons[std::size_t(i)].number)
            return false;
    }
    return true;
}

static_assert(kWindowMakers.size() == common::kLessons.size(), "one window maker per lesson of the catalogue");
static_assert(makersFollowTheCatalogue(), "the window makers stand in the catalogue's order");

} // namespace

void openLesson(int index, const LessonHandOff &handOff)
{
    if (index < 0 || index >= common::kLessonCount)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ExerciseWindow *window = kWindowMakers[std::size_t(index)].make();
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
