#pragma once

#include <functional>

namespace lessons {

// What the window that opens a lesson does around it: `opened` runs once the lesson window is on
// the screen (the opener steps aside), `closed` when the lesson window closes, by its close box or
// by "戻る(&C)" (the opener comes back). Either may be empty.
struct LessonHandOff
{
    std::function<void()> opened;
    std::function<void()> closed;
};

// Opens the window of lesson index 0 .. kLessonCount - 1 (the main window's buttons and lesson
// menu items), the lesson taking over from its opener as the hand-off says.
void openLesson(int index, const LessonHandOff &handOff);

} // namespace lessons
