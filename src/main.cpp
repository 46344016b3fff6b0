#include "common/AppState.h"
#include "platform/Application.h"
#include "platform/Pictures.h"
#include "platform/ProgramEnd.h"
#include "shell/Opning.h"

int main(int argc, char *argv[])
{
    platform::Application app(argc, argv);
    app.setWindowIcon(platform::programIcon());
    // The program ends where its windows say so, not when a window happens to be the last.
    app.setQuitOnLastWindowClosed(false);
    shell::Opning::start();
    const int code = platform::runUntilEnd();
    // The databases are closed while the application still stands.
    common::appState().reset();
    return code;
}
