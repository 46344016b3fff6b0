/*
 * Lends file descriptors to SQLite under made-up names and serves SQLite's file calls on them
 * through those descriptors. Each LentFile registers its Entry in one process-wide map, guarded by
 * a mutex, with an atomic count beside it. The program's file layer asks findLent about each path.
 * openLentFile points an exact match at kLentMethods, which call pread, pwrite, ftruncate, fsync
 * and fstat on the held descriptor and record the first errno in the Entry. A name made from a
 * lent one by a '-' suffix gets a nameless temporary file if it is the main journal, and is
 * refused otherwise.
 */
#include "engine/LentFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace engine {

// The descriptor is neither closed nor owned here. failure and failedWriting are written by
// SQLite's calls and read through LentFile.
struct LentFile::Entry
{
    int fd;
    std::atomic<int> failure{0};
    std::atomic<bool> failedWriting{false};

    // Keeps the first failure: what went wrong first is what the user is told.
    void note(int error, bool writing)
    {
        int none = 0;
        // Only the first non-zero error is stored. Later errors leave both fields as they are.
        if (failure.compare_exchange_strong(none, error))
            failedWriting = writing;
    }
};

namespace {

// The lent files by name. Never destroyed, as SQLite's file layer may ask after static objects
// have gone.
struct Lent
{
    std::mutex mutex;
    std::map<std::string, LentFile::Entry *> byName;
    std::atomic<int> count{0};
    // Makes each name unique within the process. It is only touched under the mutex.
    unsigned next = 0;
};

Lent &lent()
{
    static auto *files = new Lent;
    return *files;
}

// The entry of a lent name, or of the lent name that `path` is derived from (`derived` then set).
LentFile::Entry *findLent(const char *path, bool *derived)
{
    *derived = false;
    // Checked without the lock, so that paths can be looked up cheaply while nothing is lent.
    if (!path || lent().count.load() == 0)
        return nullptr;
    const std::lock_guard<std::mutex> lock(lent().mutex);
    const std::string name(path);
    for (const auto &[lentName, entry] : lent().byName) {
        if (name == lentName)
            return entry;
        // Lent ":poldena-lent-file:12:3" matches ":poldena-lent-file:12:3-journal" as derived. It
        // does not match ":poldena-lent-file:12:31", because the character after the prefix there
        // is '1', not '-'.
        if (name.size() > lentName.size() && name.compare(0, lentName.size(), lentName) == 0
            && name[lentName.size()] == '-') {
            *derived = true;
            return entry;
        }
    }
    return nullptr;
}

// base comes first, so the sqlite3_file pointer SQLite passes can be cast to this struct.
struct LentSqliteFile
{
    sqlite3_file base;
    LentFile::Entry *entry;
};

LentFile::Entry &entryOf(sqlite3_file *file)
{
    return *reinterpret_cast<LentSqliteFile *>(file)->entry;
}

int closeLent(sqlite3_file *)
{
    return SQLITE_OK; // the descriptor is its holder's
}

int readLent(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    LentFile::Entry &entry = entryOf(file);
    char *out = static_cast<char *>(buffer);
    int done = 0;
    while (done < amount) {
        // pread does not move the descriptor's offset. The loop handles partial reads and restarts
        // after a signal.
        const ssize_t got = ::pread(entry.fd, out + done, size_t(amount - done), off_t(offset + done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            entry.note(errno, false);
            return SQLITE_IOERR_READ;
        }
        // A read of 0 bytes means the end of the file.
        if (got == 0)
            break;
        done += int(got);
    }
    if (done < amount) {
        std::memset(out + done, 0, size_t(amount - done)); // SQLite asks for this past the end
        return SQLITE_IOERR_SHORT_READ;
    }
    return SQLITE_OK;
}

int writeLent(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    LentFile::Entry &entry = entryOf(file);
    const char *in = static_cast<const char *>(buffer);
    for (int done = 0; done < amount;) {
        const ssize_t wrote = ::pwrite(entry.fd, in + done, size_t(amount - done), off_t(offset + done));
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            entry.note(errno, true);
            // A full disk or an exceeded quota is reported as SQLITE_FULL, which SQLite treats
            // differently from other write errors.
            return errno == ENOSPC || errno == EDQUOT ? SQLITE_FULL : SQLITE_IOERR_WRITE;
        }
        done += int(wrote);
    }
    return SQLITE_OK;
}

int truncateLent(sqlite3_file *file, sqlite3_int64 size)
{
    LentFile::Entry &entry = entryOf(file);
    if (::ftruncate(entry.fd, off_t(size)) != 0) {
        entry.note(errno, true);
        return SQLITE_IOERR_TRUNCATE;
    }
    return SQLITE_OK;
}

int syncLent(sqlite3_file *file, int)
{
    LentFile::Entry &entry = entryOf(file);
    if (::fsync(entry.fd) != 0) {
        entry.note(errno, true);
        return SQLITE_IOERR_FSYNC;
    }
    return SQLITE_OK;
}

int sizeOfLent(sqlite3_file *file, sqlite3_int64 *size)
{
    LentFile::Entry &entry = entryOf(file);
    struct stat info = {};
    if (::fstat(entry.fd, &info) != 0) {
        entry.note(errno, false);
        return SQLITE_IOERR_FSTAT;
    }
    *size = info.st_size;
    return SQLITE_OK;
}

// The holder's claim keeps every other copy away: SQLite's locks have nothing to do.
int lockLent(sqlite3_file *, int)
{
    return SQLITE_OK;
}

int checkReservedLent(sqlite3_file *, int *reserved)
{
    *reserved = 0;
    return SQLITE_OK;
}

int controlLent(sqlite3_file *, int, void *)
{
    return SQLITE_NOTFOUND;
}

int sectorSizeOfLent(sqlite3_file *)
{
    return 4096;
}

int characteristicsOfLent(sqlite3_file *)
{
    return 0;
}

// With version 1, SQLite calls no member after xDeviceCharacteristics, so the trailing nulls are
// never used. lockLent serves as both xLock and xUnlock.
const sqlite3_io_methods kLentMethods = {
    1,
    closeLent,
    readLent,
    writeLent,
    truncateLent,
    syncLent,
    sizeOfLent,
    lockLent,
    lockLent,
    checkReservedLent,
    controlLent,
    sectorSizeOfLent,
    characteristicsOfLent,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

} // namespace

LentFile::LentFile(int fd) : m_entry(new Entry{fd})
{
    const std::lock_guard<std::mutex> lock(lent().mutex);
    // A name that no folder can give: it does not begin at the root of the file system.
    m_name = QStringLiteral(":poldena-lent-file:%1:%2").arg(::getpid()).arg(++lent().next);
    lent().byName[m_name.toStdString()] = m_entry;
    // The count is raised only after the entry is in the map, and both happen under the lock.
    ++lent().count;
}

LentFile::~LentFile()
{
    {
        const std::lock_guard<std::mutex> lock(lent().mutex);
        lent().byName.erase(m_name.toStdString());
        --lent().count;
    }
    // The entry is taken out of the map before it is freed, so findLent cannot hand out a freed
    // entry.
    delete m_entry;
}

int LentFile::failure() const
{
    return m_entry->failure.load();
}

bool LentFile::failedWriting() const
{
    return m_entry->failedWriting.load();
}

bool isLentName(const char *path)
{
    bool derived = false;
    return findLent(path, &derived) != nullptr;
}

int openLentFile(sqlite3_vfs *system, const char *path, sqlite3_file *file, int flags, int *outFlags)
{
    // A null pMethods tells SQLite there is nothing to close if the open fails.
    file->pMethods = nullptr;
    bool derived = false;
    LentFile::Entry *entry = findLent(path, &derived);
    if (!entry)
        return SQLITE_CANTOPEN;
    if (!derived) {
        reinterpret_cast<LentSqliteFile *>(file)->entry = entry;
        file->pMethods = &kLentMethods;
        if (outFlags)
            *outFlags = flags;
        return SQLITE_OK;
    }
    // The rollback journal: a temporary file of SQLite's own, without a name.
    if (flags & SQLITE_OPEN_MAIN_JOURNAL)
        return system->xOpen(system, nullptr, file,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE
                                 | SQLITE_OPEN_DELETEONCLOSE | SQLITE_OPEN_TEMP_JOURNAL,
                             outFlags);
    // Any other derived name, such as a write-ahead log, cannot be opened.
    return SQLITE_CANTOPEN;
}

int accessLentFile(const char *path, int *result)
{
    bool derived = false;
    *result = findLent(path, &derived) && !derived ? 1 : 0;
    return SQLITE_OK;
}

int deleteLentFile(const char *)
{
    return SQLITE_OK;
}

int lentFileSize()
{
    return int(sizeof(LentSqliteFile));
}

} // namespace engine
