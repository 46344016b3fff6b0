#pragma once

#include <QByteArray>
#include <QString>

namespace engine {

// Replacing a file by a new one written whole beside it, so that a file stands under the name at
// every moment, old or new. Failures are engine errors naming the file and the system's reason.

// The name of an open descriptor's file (or folder), which leads to that very one whatever became
// of the name it was opened by.
QByteArray descriptorName(int fd);

// Removes the name `path`; a name that is not there is no failure.
void removeFileIfPresent(const QString &path);

// Removes the name `path` when it still leads to the open file `fd`; whatever was put under the
// name meanwhile keeps it, and a name that is not there is no failure.
void removeNameOf(int fd, const QString &path);

// The file a name stands for: the file itself, or the file that a symbolic link names. Replacing
// that file keeps a link a link.
QString fileBehindLinks(const QString &path);

} // namespace engine
