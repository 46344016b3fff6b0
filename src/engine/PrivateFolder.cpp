#include "engine/PrivateFolder.h"

#include "engine/FileSwap.h"
#include "engine/SystemErrorText.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

bool isOwnPrivateFolder(const struct stat &info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// A folder of this user named as this program names its private folders, left by a run that broke
// off: removed when it holds nothing but ordinary files under `entryName`. Anything else in it
// leaves it as it is.
void removeLeftOver(int sharedFd, const char *name, const QByteArray &entryName)
{
    const int fd = ::openat(sharedFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info = {};
    DIR *entries = nullptr;
    if (::fstat(fd, &info) != 0 || !isOwnPrivateFolder(info) || !(entries = ::fdopendir(fd))) {
        ::close(fd);
        return;
    }
    bool onlyOwn = true;
    while (const dirent *entry = ::readdir(entries)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat inside = {};
        onlyOwn = onlyOwn && entryName == entry->d_name
                  && ::fstatat(fd, entry->d_name, &inside, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(inside.st_mode);
    }
    if (onlyOwn) {
        ::unlinkat(fd, entryName.constData(), 0);
        struct stat named = {};
        if (::fstatat(sharedFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == info.st_dev
            && named.st_ino == info.st_ino)
            ::unlinkat(sharedFd, name, AT_REMOVEDIR);
    }
    ::closedir(entries);
}

void removeLeftOvers(int sharedFd, const QByteArray &prefix, const QByteArray &entryName)
{
    const int listed = ::dup(sharedFd);
    DIR *entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent *entry = ::readdir(entries)) {
        if (std::strncmp(entry->d_name, prefix.constData(), size_t(prefix.size())) == 0)
            removeLeftOver(sharedFd, entry->d_name, entryName);
    }
    ::closedir(entries);
}

} // namespace

PrivateFolder::PrivateFolder(const QString &fileToReplace) : m_fileToReplace(fileToReplace)
{
    const QFileInfo file(fileToReplace);
    m_entryName = QFile::encodeName(file.fileName());
    const QByteArray shared = QFile::encodeName(file.absolutePath());
    m_sharedFd = ::open(shared.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_sharedFd < 0)
        throw fileAccessError(QStringLiteral("作成"), fileToReplace, errno);
    const QByteArray prefix = '.' + m_entryName + ".new-";
    removeLeftOvers(m_sharedFd, prefix, m_entryName);
    // Made with rights for this user alone; opened without following a link, and taken only
    // when what was opened is a folder of this user that no one else may write into.
    QByteArray pattern = shared + '/' + prefix + "XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        const int error = errno;
        ::close(m_sharedFd);
        throw fileAccessError(QStringLiteral("作成"), fileToReplace, error);
    }
    m_folderName = pattern.mid(shared.size() + 1);
    m_fd = ::openat(m_sharedFd, m_folderName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info = {};
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0 || !isOwnPrivateFolder(info)) {
        const int error = m_fd < 0 ? errno : EBUSY;
        if (m_fd >= 0)
            ::close(m_fd);
        ::close(m_sharedFd);
        throw fileAccessError(QStringLiteral("作成"), fileToReplace, error);
    }
}

PrivateFolder::~PrivateFolder()
{
    ::unlinkat(m_fd, m_entryName.constData(), 0);
    // By its name only while the name still leads to the folder held.
    struct stat held = {};
    struct stat named = {};
    if (::fstat(m_fd, &held) == 0 && ::fstatat(m_sharedFd, m_folderName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
        ::unlinkat(m_sharedFd, m_folderName.constData(), AT_REMOVEDIR);
    ::close(m_fd);
    ::close(m_sharedFd);
}

QString PrivateFolder::entryPath() const
{
    return QFile::decodeName(descriptorName(m_fd) + '/' + m_entryName);
}

void PrivateFolder::replaceWithEntry()
{
    if (::renameat(m_fd, m_entryName.constData(), m_sharedFd, m_entryName.constData()) != 0)
        throw fileAccessError(QStringLiteral("置き換え"), m_fileToReplace, errno);
    ::fsync(m_sharedFd);
}

} // namespace engine
