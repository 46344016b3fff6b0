#pragma once

#include <QString>

class ExerciseWindow;

// The File and Help menus of every lesson window. The windows differ only in the lesson
// number and name they pass to the grade routines.
constexpr int kFileMenuItemCount = 9;
constexpr int kHelpMenuItemCount = 4;

QString fileMenuItemText(int index);
QString helpMenuItemText(int index);

// The File menu's handler: player, saving, ranking, back, printer set-up, printing, end.
void runFileMenuItem(ExerciseWindow &window, int index);
// The Help menu's handler: contents, keyword search, version window.
void runHelpMenuItem(ExerciseWindow &window, int index);
