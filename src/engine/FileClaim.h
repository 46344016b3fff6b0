#pragma once

#include <QString>

#include <memory>

namespace engine {

// A claim on a database file that every copy of the program sees: each open database holds a
// shared claim, compaction an exclusive one. A file that another copy has open is thus never
// compacted and replaced under it (its later writes would go to the replaced file), and a copy
// opening the file waits while it is being compacted.
class FileClaim
{
public:
    enum class Kind { Shared, Exclusive };

    // Shared: waits a bounded time for an exclusive claim of another to end (then 3045).
    // Exclusive: fails at once when anyone else holds a claim (3356). A second exclusive claim
    // of this process on the same file is granted: the first one covers it.
    static std::unique_ptr<FileClaim> take(const QString &path, Kind kind);
    // True while this process holds an exclusive claim on the file.
    static bool heldExclusively(const QString &path);
    ~FileClaim();
    FileClaim(const FileClaim &) = delete;
    FileClaim &operator=(const FileClaim &) = delete;

private:
    FileClaim(int fd, QString key, Kind kind);
    int m_fd;
    QString m_key;
    Kind m_kind;
};

} // namespace engine
