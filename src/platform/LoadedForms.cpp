/*
 * Finds top-level windows by object name, skipping any marked unloaded; IsFormLoaded and
 * unloadForm both go through loadedForm.
 */
#include "platform/LoadedForms.h"

#include <QApplication>
#include <QWidget>

namespace platform {

QWidget *loadedForm(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == name && !window->property("unloaded").toBool())
            return window;
    }
    return nullptr;
}

bool IsFormLoaded(const QString &name)
{
    return loadedForm(name) != nullptr;
}

void unloadForm(const QString &name)
{
    QWidget *window = loadedForm(name);
    if (!window)
        return;
    if (!window->close())
        return;
    if (!window->testAttribute(Qt::WA_DeleteOnClose)) {
        // deleteLater keeps the window listed until the event loop runs, so this mark hides it
        // from loadedForm at once.
        window->setProperty("unloaded", true);
        window->deleteLater();
    }
}

} // namespace platform
