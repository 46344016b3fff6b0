/*
 * Helpers for replacing a file by name: naming a descriptor through /proc, removing a name only
 * while it still leads to a given open file, and following symbolic links to the file behind them.
 */
#include "engine/FileSwap.h"

#include "engine/SystemErrorText.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace engine {

QByteArray descriptorName(int fd)
{
    // The /proc/self/fd entry leads to the descriptor's own file even after its name was renamed
    // away or removed.
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
}

void removeFileIfPresent(const QString &path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        throw fileAccessError(QStringLiteral("削除"), path, errno);
}

void removeNameOf(int fd, const QString &path)
{
    struct stat named = {};
    struct stat own = {};
    // lstat looks at the name itself, so a symbolic link put under the name is not taken for the
    // file. If either stat fails, nothing is removed.
    if (::lstat(QFile::encodeName(path).constData(), &named) != 0 || ::fstat(fd, &own) != 0)
        return;
    // The same device and inode mean the name still leads to fd's file.
    if (named.st_dev == own.st_dev && named.st_ino == own.st_ino)
        removeFileIfPresent(path);
}

QString fileBehindLinks(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so such a path is returned as
    // given.
    return target.isEmpty() ? path : target;
}

} // namespace engine
