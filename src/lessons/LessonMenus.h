#pragma once

#include "common/Lessons.h"

#include <QString>

class QWidget;

namespace lessons {

// The File menu of every lesson window. The windows differ only in the lesson number and name
// they pass to the grade routines.
constexpr int kFileMenuItemCount = 9;

QString fileMenuItemText(int index);

// What the File menu works on: the lesson window (owner of the windows it opens, closed by
// "戻る(&C)"), its lesson and the score of the stay.
struct LessonFileMenuTarget
{
    QWidget *window;
    common::Lesson lesson;
    int score;
};

// The File menu's handler: player, saving, ranking, back, printer set-up, printing, end. A failure
// is thrown on to the window's event guard.
void runFileMenuItem(const LessonFileMenuTarget &target, int index);

} // namespace lessons
