#include "engine/FileClaim.h"

#include "engine/EngineError.h"
#include "engine/LockWait.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// One byte far beyond the bytes SQLite locks (1 GiB and the 512 bytes after it), locked with
// open-file-description locks, which do not disturb SQLite's own locks and work on shared folders.
constexpr off_t kClaimByte = 0x40001000;
constexpr int kSharedWaitMs = 10000;

using FileId = std::pair<dev_t, ino_t>;

FileId idOf(const struct stat &info)
{
    return {info.st_dev, info.st_ino};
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

EngineError openingError(int error, const QString &path)
{
    return EngineError::of(error == ENOENT ? ErrorNo::FileNotFound : ErrorNo::CannotOpenFile, path);
}

} // namespace

struct FileClaim::File
{
    FileId id;
    int fd = -1;
    bool writable = false;
    std::vector<int> spares; // more descriptors of the same file, opened meanwhile: closed with fd
    int shared = 0;
    int exclusive = 0;
    bool registered = false;

    ~File();
};

namespace {

// The files this process holds claims on. Never destroyed: claims held by objects that live
// to the program's end (the run-wide state's databases) are let go after every static object
// of the program has gone, and still find it.
std::map<FileId, std::weak_ptr<FileClaim::File>> &heldFiles()
{
    static auto *files = new std::map<FileId, std::weak_ptr<FileClaim::File>>;
    return *files;
}

std::shared_ptr<FileClaim::File> heldFile(const FileId &id)
{
    const auto found = heldFiles().find(id);
    return found == heldFiles().end() ? nullptr : found->second.lock();
}

std::shared_ptr<FileClaim::File> openFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    auto file = std::make_shared<FileClaim::File>();
    // A write lock needs a descriptor open for writing; a file this user may only read can
    // still be claimed for reading.
    file->fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    file->writable = file->fd >= 0;
    if (file->fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        file->fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (file->fd < 0)
        throw openingError(errno, path);
    struct stat info = {};
    if (::fstat(file->fd, &info) != 0)
        throw openingError(errno, path);
    file->id = idOf(info);
    return file;
}

// Lets go of a descriptor opened here that no claim came of. Closing it would drop the locks of
// this process on its file, so when the process already holds that file (the name was given to
// it meanwhile) the descriptor stays open beside the held one.
void discard(std::shared_ptr<FileClaim::File> &file)
{
    if (!file)
        return;
    if (const std::shared_ptr<FileClaim::File> held = heldFile(file->id)) {
        held->spares.push_back(file->fd);
        file->fd = -1;
    }
    file.reset();
}

} // namespace

FileClaim::File::~File()
{
    if (registered)
        heldFiles().erase(id);
    for (int spare : spares)
        ::close(spare);
    if (fd >= 0)
        ::close(fd); // releases the claim
}

FileClaim::FileClaim(std::shared_ptr<File> file, Kind kind, QString path)
    : m_file(std::move(file)), m_kind(kind), m_path(std::move(path))
{
    if (m_kind == Kind::Exclusive)
        ++m_file->exclusive;
    else
        ++m_file->shared;
    if (!m_file->registered) {
        heldFiles()[m_file->id] = m_file;
        m_file->registered = true;
    }
}

FileClaim::~FileClaim()
{
    if (m_kind == Kind::Exclusive && --m_file->exclusive == 0 && m_file->shared > 0)
        lockClaimByte(m_file->fd, F_RDLCK); // back to shared, in one step
    else if (m_kind == Kind::Shared)
        --m_file->shared;
    // The last claim on the file closes its descriptor (File's destructor).
}

bool FileClaim::heldExclusively(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    const std::shared_ptr<File> held = heldFile(idOf(info));
    return held && held->exclusive > 0;
}

std::unique_ptr<FileClaim> FileClaim::take(const QString &path, Kind kind)
{
    const QByteArray name = QFile::encodeName(path);
    QElapsedTimer waited;
    waited.start();
    std::shared_ptr<File> opened; // opened here, waiting for its lock
    for (;;) {
        struct stat named = {};
        if (::stat(name.constData(), &named) != 0) {
            const int error = errno;
            discard(opened);
            throw openingError(error, path);
        }
        if (std::shared_ptr<File> held = heldFile(idOf(named))) {
            discard(opened);
            if (kind == Kind::Exclusive && held->exclusive == 0)
                throw EngineError::of(ErrorNo::InUseByOthers, path);
            // Beside this process's own claims, whose lock is in force already.
            return std::unique_ptr<FileClaim>(new FileClaim(std::move(held), kind, path));
        }
        if (!opened || opened->id != idOf(named)) {
            discard(opened); // the name was given to another file meanwhile
            opened = openFile(path);
            if (opened->id != idOf(named))
                continue;
        }
        if (kind == Kind::Exclusive && !opened->writable) {
            discard(opened);
            throw EngineError::of(ErrorNo::ReadOnly, path);
        }
        if (lockClaimByte(opened->fd, kind == Kind::Exclusive ? F_WRLCK : F_RDLCK)) {
            struct stat now = {};
            if (::stat(name.constData(), &now) == 0 && idOf(now) == opened->id)
                return std::unique_ptr<FileClaim>(new FileClaim(std::move(opened), kind, path));
            // Compacted and replaced while we waited: claim the new file.
            discard(opened);
            continue;
        }
        if (kind == Kind::Exclusive) {
            discard(opened);
            throw EngineError::of(ErrorNo::InUseByOthers, path);
        }
        if (waited.elapsed() > kSharedWaitMs) {
            discard(opened);
            throw EngineError::of(ErrorNo::InExclusiveUse, path);
        }
        waitForLockStep(static_cast<int>(waited.elapsed()), kSharedWaitMs);
    }
}

std::unique_ptr<FileClaim> FileClaim::takeExclusive(const FileClaim &own)
{
    File &file = *own.m_file;
    if (file.exclusive == 0) {
        // A file this user cannot write is told as such, not as one that others have open.
        if (!file.writable)
            throw EngineError::of(ErrorNo::ReadOnly, own.m_path);
        const int others = file.shared - (own.m_kind == Kind::Shared ? 1 : 0);
        if (others > 0 || !lockClaimByte(file.fd, F_WRLCK))
            throw EngineError::of(ErrorNo::InUseByOthers, own.m_path);
    }
    return std::unique_ptr<FileClaim>(new FileClaim(own.m_file, Kind::Exclusive, own.m_path));
}

bool FileClaim::holds(int fd) const
{
    struct stat info = {};
    return ::fstat(fd, &info) == 0 && idOf(info) == m_file->id;
}

QByteArray FileClaim::readStart(int size) const
{
    QByteArray bytes(size, '\0');
    const ssize_t read = ::pread(m_file->fd, bytes.data(), size_t(size), 0);
    bytes.resize(read > 0 ? int(read) : 0);
    return bytes;
}

} // namespace engine
