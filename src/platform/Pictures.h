#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace platform {

// A picture of the program ("splash", "main", "icon"), drawn from its source at the size in
// pixels that the window gives it.
QPixmap picture(const QString &name, const QSize &size);

// The program icon: title bars, the task bar and the version window.
QIcon programIcon();

} // namespace platform
