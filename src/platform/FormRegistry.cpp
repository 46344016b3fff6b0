/*
 * Keeps window factories by name in one table; showForm brings an already loaded window of that
 * name forward, and only when none is loaded calls the factory, runs load() and then shows the new
 * window.
 */
#include "platform/FormRegistry.h"

#include "platform/Form.h"
#include "platform/LoadedForms.h"

#include <QHash>

namespace platform {

namespace {

QHash<QString, FormFactory> &factories()
{
    // Built on the first call, so registering from any file, however early, finds the table ready.
    static QHash<QString, FormFactory> table;
    return table;
}

} // namespace

void registerForm(const QString &name, FormFactory factory)
{
    if (factory)
        factories().insert(name, std::move(factory));
    else
        factories().remove(name);
}

bool isFormRegistered(const QString &name)
{
    return factories().contains(name);
}

Form *showForm(const QString &name)
{
    if (auto *loaded = qobject_cast<Form *>(loadedForm(name))) {
        if (loaded->isMinimized())
            loaded->showNormal();
        loaded->raise();
        loaded->activateWindow();
        return loaded;
    }
    const FormFactory factory = factories().value(name);
    if (!factory)
        return nullptr;
    Form *window = factory();
    // The opening step runs before the first show.
    window->load();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace platform
