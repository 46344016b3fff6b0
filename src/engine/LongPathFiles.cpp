#include "engine/LongPathFiles.h"

#include "engine/LentFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

sqlite3_vfs *systemFiles()
{
    static sqlite3_vfs *const files = sqlite3_vfs_find("unix");
    return files;
}

// A path too long for the system's layer. A shorter one goes to it unchanged.
bool isLong(const char *path)
{
    return path && std::strlen(path) >= size_t(systemFiles()->mxPathname);
}

// A short name that reaches the same file as a long path: the file's name in its folder, through
// a descriptor of that folder. The system's layer keeps the name it was given and uses it again
// (to see whether the file was renamed, to sync its folder, to name the journal's folder), so the
// descriptor stays open as long as the file; every name made here is SQLite's filename format,
// which may be read beyond its end.
class ShortName
{
public:
    explicit ShortName(const char *path)
    {
        const char *lastSlash = std::strrchr(path, '/');
        if (!lastSlash) {
            m_error = ENAMETOOLONG;
            return;
        }
        const std::string folder = lastSlash == path ? std::string("/") : std::string(path, lastSlash);
        m_folder = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (m_folder < 0) {
            m_error = errno;
            return;
        }
        const std::string alias = "/proc/self/fd/" + std::to_string(m_folder) + lastSlash;
        if (alias.size() >= size_t(systemFiles()->mxPathname)) {
            m_error = ENAMETOOLONG;
            return;
        }
        m_name = sqlite3_create_filename(alias.c_str(), "", "", 0, nullptr);
        if (!m_name)
            m_error = ENOMEM;
    }
    ~ShortName()
    {
        sqlite3_free_filename(m_name);
        if (m_folder >= 0)
            ::close(m_folder);
    }
    ShortName(const ShortName &) = delete;
    ShortName &operator=(const ShortName &) = delete;

    bool made() const { return m_name != nullptr; }
    int error() const { return m_error; }
    const char *name() const { return m_name; }

    // Hands the name and the folder's descriptor over to the caller.
    void release(sqlite3_filename *name, int *folder)
    {
        *name = m_name;
        *folder = m_folder;
        m_name = nullptr;
        m_folder = -1;
    }

private:
    int m_folder = -1;
    sqlite3_filename m_name = nullptr;
    int m_error = 0;
};

// What this layer keeps of a file opened under a long path, after the system's own file.
struct LongFile
{
    sqlite3_io_methods methods; // the system's, but for closing
    const sqlite3_io_methods *systemMethods;
    sqlite3_filename name;
    int folder;
};

int systemFileSize()
{
    constexpr int kAlignment = alignof(LongFile);
    return (systemFiles()->szOsFile + kAlignment - 1) / kAlignment * kAlignment;
}

LongFile *longFileOf(sqlite3_file *file)
{
    return reinterpret_cast<LongFile *>(reinterpret_cast<char *>(file) + systemFileSize());
}

int closeLongFile(sqlite3_file *file)
{
    LongFile *own = longFileOf(file);
    const int rc = own->systemMethods->xClose(file);
    sqlite3_free_filename(own->name);
    ::close(own->folder);
    return rc;
}

int openFile(sqlite3_vfs *, const char *path, sqlite3_file *file, int flags, int *outFlags)
{
    sqlite3_vfs *system = systemFiles();
    if (isLentName(path))
        return openLentFile(system, path, file, flags, outFlags);
    if (!isLong(path))
        return system->xOpen(system, path, file, flags, outFlags);
    ShortName shortName(path);
    if (!shortName.made())
        return shortName.error() == ENOMEM ? SQLITE_NOMEM : SQLITE_CANTOPEN;
    // The short name carries no parameters of the long one: the system's defaults serve.
    const int rc = system->xOpen(system, shortName.name(), file, flags & ~SQLITE_OPEN_URI, outFlags);
    if (rc != SQLITE_OK)
        return rc; // SQLite closes nothing of a file that failed to open
    LongFile *own = longFileOf(file);
    own->systemMethods = file->pMethods;
    own->methods = *file->pMethods;
    own->methods.xClose = closeLongFile;
    shortName.release(&own->name, &own->folder);
    file->pMethods = &own->methods;
    return SQLITE_OK;
}

int deleteFile(sqlite3_vfs *, const char *path, int syncFolder)
{
    sqlite3_vfs *system = systemFiles();
    if (isLentName(path))
        return deleteLentFile(path);
    if (!isLong(path))
        return system->xDelete(system, path, syncFolder);
    ShortName shortName(path);
    if (!shortName.made())
        return shortName.error() == ENOENT ? SQLITE_IOERR_DELETE_NOENT : SQLITE_IOERR_DELETE;
    return system->xDelete(system, shortName.name(), syncFolder);
}

int accessFile(sqlite3_vfs *, const char *path, int flags, int *result)
{
    sqlite3_vfs *system = systemFiles();
    if (isLentName(path))
        return accessLentFile(path, result);
    if (!isLong(path))
        return system->xAccess(system, path, flags, result);
    ShortName shortName(path);
    if (!shortName.made()) {
        *result = 0; // no folder, no file
        return SQLITE_OK;
    }
    return system->xAccess(system, shortName.name(), flags, result);
}

int fullPath(sqlite3_vfs *, const char *path, int size, char *fullPath)
{
    // A lent file's name is whole as it is; the system's layer would look it up in a folder.
    if (isLentName(path)) {
        if (int(std::strlen(path)) >= size)
            return SQLITE_CANTOPEN;
        std::memcpy(fullPath, path, std::strlen(path) + 1);
        return SQLITE_OK;
    }
    // The system's layer builds the full path within the room it is given.
    sqlite3_vfs *system = systemFiles();
    return system->xFullPathname(system, path, size, fullPath);
}

sqlite3_vfs makeLongPathFiles()
{
    sqlite3_vfs files = *systemFiles();
    files.pNext = nullptr;
    files.zName = "poldena-long-paths";
    files.szOsFile = std::max(systemFileSize() + int(sizeof(LongFile)), lentFileSize());
    // SQLite refuses a database whose journal name (8 bytes longer) would not fit.
    files.mxPathname = PATH_MAX + 8;
    files.xOpen = openFile;
    files.xDelete = deleteFile;
    files.xAccess = accessFile;
    files.xFullPathname = fullPath;
    return files;
}

} // namespace

const char *longPathFilesName()
{
    static const char *const name = []() -> const char * {
        if (!systemFiles())
            return nullptr;
        static sqlite3_vfs files = makeLongPathFiles();
        if (sqlite3_vfs_register(&files, 0) != SQLITE_OK)
            return nullptr;
        return files.zName;
    }();
    return name;
}

} // namespace engine
