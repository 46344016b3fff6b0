/*
 * Mounts a tmpfs of the given size on the folder for the object's lifetime and detaches it on
 * destruction. makeReadOnly remounts that same mount read-only, which keeps its files.
 */
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

SmallDisk::SmallDisk(const QString &folder, long long size) : m_folder(folder)
{
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0777";
    m_made = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
    // errno is read straight after the failed mount, before any other call can change it.
    if (!m_made)
        m_why = QStringLiteral("a file system cannot be mounted here: ") + QString::fromLocal8Bit(std::strerror(errno));
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH unmounts lazily, so it succeeds even while files on the mount are still open.
    if (m_made)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool SmallDisk::makeReadOnly()
{
    return ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
