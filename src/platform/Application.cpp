/*
 * Sets up the application with Japanese translations. It wraps event delivery so that an exception
 * escaping a handler is reported and the event is treated as handled.
 */
#include "platform/Application.h"

#include "platform/EventGuard.h"
#include "platform/Translations.h"

namespace platform {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    installJapaneseTranslations(*this);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentFailure();
        return true;
    }
}

} // namespace platform
