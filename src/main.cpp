#include "platform/Pictures.h"
#include "platform/ProgramEnd.h"
#include "platform/Translations.h"
#include "shell/Opning.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::installJapaneseTranslations(app);
    app.setWindowIcon(platform::programIcon());
    // The program ends where its windows say so, not when a window happens to be the last.
    app.setQuitOnLastWindowClosed(false);
    Opning::start();
    return platform::runUntilEnd();
}
