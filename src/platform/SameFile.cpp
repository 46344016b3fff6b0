/*
 * Compares a path with an open descriptor by device and inode, and names a descriptor through
 * Linux's /proc/self/fd.
 */
#include "platform/SameFile.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

bool nameLeadsTo(const QString &path, int fd)
{
    struct stat named = {};
    struct stat opened = {};
    // lstat compares a symbolic link as itself; any failing call gives false.
    return ::lstat(QFile::encodeName(path).constData(), &named) == 0 && ::fstat(fd, &opened) == 0
           && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

QString descriptorPath(int fd)
{
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

} // namespace platform
