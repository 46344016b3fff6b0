#include "engine/FileSwap.h"

#include "engine/FileSync.h"
#include "engine/SystemErrorText.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace engine {

void removeFileIfPresent(const QString &path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        throw fileAccessError(QStringLiteral("削除"), path, errno);
}

// POSIX rename puts the new file in place of the old one in one step.
void replaceFile(const QString &newFile, const QString &target)
{
    if (std::rename(QFile::encodeName(newFile).constData(), QFile::encodeName(target).constData()) != 0)
        throw fileAccessError(QStringLiteral("置き換え"), target, errno);
    syncToDisk(QFileInfo(target).absolutePath());
}

QString fileBehindLinks(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

} // namespace engine
