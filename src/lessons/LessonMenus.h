#pragma once

#include <QString>

class ExerciseWindow;

// The File menu of every lesson window. The windows differ only in the lesson number and name
// they pass to the grade routines.
constexpr int kFileMenuItemCount = 9;

QString fileMenuItemText(int index);

// The File menu's handler: player, saving, ranking, back, printer set-up, printing, end. A failure
// is thrown on to the window's event guard.
void runFileMenuItem(ExerciseWindow &window, int index);