#include "engine/FileClaim.h"

#include "engine/EngineError.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// One byte far beyond the bytes SQLite locks (1 GiB and the 512 bytes after it), locked with
// open-file-description locks, which do not disturb SQLite's own locks and work on shared folders.
constexpr off_t kClaimByte = 0x40001000;
constexpr int kSharedWaitMs = 10000;

QHash<QString, int> &exclusiveHeld()
{
    static QHash<QString, int> held;
    return held;
}

QString keyOf(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

bool lockClaimByte(int fd, short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kClaimByte;
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// The descriptor still names the file that the path names (it was not replaced meanwhile).
bool stillTheFile(int fd, const QString &path)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(fd, &opened) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0
           && opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
}

} // namespace

FileClaim::FileClaim(int fd, QString key, Kind kind) : m_fd(fd), m_key(std::move(key)), m_kind(kind)
{
}

FileClaim::~FileClaim()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
    if (m_kind == Kind::Exclusive && --exclusiveHeld()[m_key] <= 0)
        exclusiveHeld().remove(m_key);
}

bool FileClaim::heldExclusively(const QString &path)
{
    return exclusiveHeld().value(keyOf(path)) > 0;
}

std::unique_ptr<FileClaim> FileClaim::take(const QString &path, Kind kind)
{
    const QString key = keyOf(path);
    if (kind == Kind::Exclusive && exclusiveHeld().value(key) > 0) {
        ++exclusiveHeld()[key];
        return std::unique_ptr<FileClaim>(new FileClaim(-1, key, kind));
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // A write lock needs a descriptor open for writing.
        const int fd = ::open(QFile::encodeName(path).constData(),
                              (kind == Kind::Exclusive ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        if (fd < 0)
            throw EngineError::of(errno == ENOENT ? ErrorNo::FileNotFound : ErrorNo::CannotOpenFile, path);
        if (lockClaimByte(fd, kind == Kind::Exclusive ? F_WRLCK : F_RDLCK)) {
            if (stillTheFile(fd, path)) {
                if (kind == Kind::Exclusive)
                    ++exclusiveHeld()[key];
                return std::unique_ptr<FileClaim>(new FileClaim(fd, key, kind));
            }
            ::close(fd); // compacted and replaced while we waited: claim the new file
            continue;
        }
        ::close(fd);
        if (kind == Kind::Exclusive)
            throw EngineError::of(ErrorNo::InUseByOthers, path);
        if (waited.elapsed() > kSharedWaitMs)
            throw EngineError::of(ErrorNo::InExclusiveUse, path);
        QThread::msleep(20);
    }
}

} // namespace engine
