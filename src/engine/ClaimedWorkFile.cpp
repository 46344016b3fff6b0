#include "engine/ClaimedWorkFile.h"

#include "engine/EngineError.h"
#include "engine/FileClaim.h"
#include "engine/FileCopy.h"
#include "engine/FileRights.h"
#include "engine/FileSwap.h"
#include "engine/PrivateFolder.h"
#include "engine/SystemErrorText.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

bool isOwnOrdinaryFile(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_nlink == 1;
}

} // namespace

ClaimedWorkFile::ClaimedWorkFile(const QString &path) : m_path(path)
{
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < 8; ++attempt) {
        struct stat seen = {};
        const bool standing = ::lstat(name.constData(), &seen) == 0;
        if (standing && !S_ISREG(seen.st_mode)) {
            if (S_ISDIR(seen.st_mode))
                throw fileAccessError(QStringLiteral("作成"), path, EISDIR);
            removeFileIfPresent(path);
            continue;
        }
        // Not blocking: what stands under the name may have become a pipe since it was looked at.
        // A file found standing is taken as left over; else the file is made here.
        const int fd = ::open(name.constData(),
                              O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (standing ? 0 : O_CREAT | O_EXCL), 0666);
        if (fd < 0) {
            if (errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == EWOULDBLOCK || errno == EEXIST
                || errno == ENOENT)
                continue; // changed since it was looked at: looked at again
            throw fileAccessError(QStringLiteral("作成"), path, errno);
        }
        struct stat opened = {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        bool claimed = false;
        try {
            claimed = claim();
        } catch (...) {
            ::close(m_fd);
            throw;
        }
        // Claimed before its names are counted: a live work file of another copy has a second
        // name beside the file it is written out as for a moment, and keeps both.
        if (claimed && ::fstat(m_fd, &opened) == 0 && isOwnOrdinaryFile(opened))
            return;
        m_claim.reset();
        ::close(m_fd);
        m_fd = -1;
        // A second name of another file (left by a run that broke off after writing the file out
        // in the same folder, or put there): the name goes, the file stays as it is.
        if (claimed)
            removeFileIfPresent(path);
        // The file made here lost its name before it was claimed, to an ordinary file that
        // someone put in its place: theirs, not a left-over copy, and left as it is.
        struct stat now = {};
        if (!standing && !claimed && ::lstat(name.constData(), &now) == 0 && S_ISREG(now.st_mode))
            break;
    }
    throw fileAccessError(QStringLiteral("作成"), path, EBUSY);
}

ClaimedWorkFile::~ClaimedWorkFile()
{
    m_claim.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

void ClaimedWorkFile::empty()
{
    if (::ftruncate(m_fd, 0) != 0)
        throw fileAccessError(QStringLiteral("空に"), m_path, errno);
}

void ClaimedWorkFile::remove() const
{
    removeNameOf(m_fd, m_path);
}

// The folders compared by their own names: the work file's name may lead elsewhere by now.
bool ClaimedWorkFile::liesIn(const QString &folder) const
{
    return QFileInfo(QFileInfo(m_path).absolutePath()).canonicalFilePath() == QFileInfo(folder).canonicalFilePath();
}

void ClaimedWorkFile::writeWholeAs(const QString &destination, const QString &rightsOf) const
{
    writeWhole(destination, rightsOf, destination, liesIn(QFileInfo(destination).absolutePath()));
}

void ClaimedWorkFile::writeWholeInto(const PrivateFolder &folder) const
{
    const QString &replaced = folder.fileToReplace();
    writeWhole(folder.entryPath(), replaced, replaced, liesIn(QFileInfo(replaced).absolutePath()));
}

void ClaimedWorkFile::writeWhole(const QString &destination, const QString &rightsOf, const QString &shownAs,
                                 bool sameRules) const
{
    struct stat rights = {};
    const bool known = ::stat(QFile::encodeName(rightsOf).constData(), &rights) == 0;
    const QByteArray name = QFile::encodeName(destination);
    if (sameRules
        && ::linkat(AT_FDCWD, descriptorName(m_fd).constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
        // The same file under both names: its rights are set through the one held.
        if (known)
            keepOwnerAndRights(m_fd, rights);
        return;
    }
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw fileAccessError(QStringLiteral("作成"), shownAs, errno);
    try {
        copyInto(fd, shownAs);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (known)
        keepOwnerAndRights(fd, rights);
    ::close(fd);
}

// True when the claim is on the file opened here; false when the name was given to another file
// meanwhile.
bool ClaimedWorkFile::claim()
{
    try {
        m_claim = FileClaim::take(m_path, FileClaim::Kind::Exclusive);
    } catch (const EngineError &error) {
        if (error.number() == ErrorNo::InUseByOthers)
            throw EngineError::of(ErrorNo::InExclusiveUse, m_path);
        // Deleted by the other copy as its work ended, between making and claiming.
        if (error.number() == ErrorNo::FileNotFound)
            return false;
        throw;
    }
    if (m_claim->holds(m_fd))
        return true;
    m_claim.reset();
    return false;
}

void ClaimedWorkFile::copyInto(int to, const QString &shownAs) const
{
    bool failedReading = false;
    if (const int error = copyAllBytes(m_fd, to, &failedReading))
        throw failedReading ? fileAccessError(QStringLiteral("読み取り"), m_path, error)
                            : fileAccessError(QStringLiteral("作成"), shownAs, error);
    if (::fsync(to) != 0)
        throw fileAccessError(QStringLiteral("作成"), shownAs, errno);
}

} // namespace engine
