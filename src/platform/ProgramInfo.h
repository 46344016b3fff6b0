#pragma once

#include <QString>

namespace platform {

// The program's title: the title of every plain message box and of the help window.
QString programTitle();

} // namespace platform
