#pragma once

#include <QString>

class QWidget;

namespace platform {

// The loaded top-level window of that name (created, not yet closed), or null.
QWidget *loadedForm(const QString &name);

// True when a window of that name is loaded (created and not yet closed), shown or hidden.
bool IsFormLoaded(const QString &name);

// Closes the loaded window of that name, if there is one, so that it is unloaded: its close
// event runs and it is gone (a window that would only hide on closing is deleted as well).
void unloadForm(const QString &name);

} // namespace platform
