#pragma once

namespace platform {

// Runs the program's event loop until the program ends; gives its exit code.
int runUntilEnd();

// Ends the program at once: every event loop stops, the program's main returns and no further
// window event runs. Windows still open are left as they are: none of them is closed, so no
// window's unload runs. Outside runUntilEnd (tests that drive windows without the program's
// loop) only the ending is noted.
void endProgram();

// True once endProgram() was asked for in this run.
bool isProgramEnding();

} // namespace platform
