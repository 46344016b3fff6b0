#include "platform/ProgramEnd.h"

#include <QCoreApplication>

namespace platform {

namespace {

bool s_running = false;
bool s_ending = false;

} // namespace

int runUntilEnd()
{
    s_ending = false;
    s_running = true;
    const int code = QCoreApplication::exec();
    s_running = false;
    return code;
}

void endProgram()
{
    s_ending = true;
    // exit() stops every loop and closes no window. Outside the program's loop it would only
    // make every later loop return at once, so it is left out there.
    if (s_running)
        QCoreApplication::exit(0);
}

bool isProgramEnding()
{
    return s_ending;
}

} // namespace platform
