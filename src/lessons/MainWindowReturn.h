#pragma once

#include <functional>

// The way back from a lesson window to the main window, used when a lesson window closes and by
// "戻る(&C)". The main window lives above the lessons: the shell hands this way in whenever it
// shows the main window; until then a lesson window closes without showing anything.
void SetMainWindowReturn(std::function<void()> showMainWindow);
void ReturnToMainWindow();
