#pragma once

#include <QString>

namespace platform {

// True when the name `path` itself (not a link's file) stands for the open file `fd`.
bool nameLeadsTo(const QString &path, int fd);

// The name of an open descriptor's file: opening it opens that very file, whatever became of the
// name it was opened by.
QString descriptorPath(int fd);

} // namespace platform
