/*
 * Makes a path unwritable for this process for the object's lifetime. As root this is done with
 * the file system's immutable flag through ioctl; as any other user, by clearing the write bits
 * with chmod. The destructor undoes whichever was done, and only when it worked.
 */
#include "support/UnwritableFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool setImmutable(const QString &path, bool on, int *error)
{
    // O_RDONLY works for folders as well as files, and O_NONBLOCK stops an open of a special file
    // from waiting; the flag ioctls only need a descriptor.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return false;
    }
    int flags = 0;
    // Reading the flags first keeps the others when the immutable bit is added or removed.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    *error = errno;
    ::close(fd);
    return done;
}

QString reason(const char *what, int error)
{
    return QString::fromUtf8(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

UnwritableFile::UnwritableFile(const QString &path) : m_path(path)
{
    const QByteArray name = QFile::encodeName(path);
    // Root writes regardless of the mode bits, so chmod would not stop it.
    if (::geteuid() == 0) {
        int error = 0;
        // m_immutable records which method was used, so the destructor knows how to undo it.
        m_immutable = m_made = setImmutable(path, true, &error);
        if (!m_made)
            m_why = reason("the immutable mark is refused", error);
        return;
    }
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0) {
        m_why = reason("no such file", errno);
        return;
    }
    // 07777 keeps the permission bits and drops the file-type bits, so the mode can be restored
    // exactly.
    m_mode = info.st_mode & 07777;
    // Clearing 0222 removes write for owner, group and others; for example, 0644 becomes 0444.
    m_made = ::chmod(name.constData(), m_mode & ~0222u) == 0;
    if (!m_made)
        m_why = reason("the rights cannot be changed", errno);
}

UnwritableFile::~UnwritableFile()
{
    if (!m_made)
        return;
    int error = 0;
    // Failures while restoring are ignored, because a destructor has no way to report them.
    if (m_immutable)
        setImmutable(m_path, false, &error);
    else
        ::chmod(QFile::encodeName(m_path).constData(), m_mode);
}
