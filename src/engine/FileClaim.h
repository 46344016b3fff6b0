#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace engine {

// A claim on a database file that every copy of the program sees: each open database holds a
// shared claim, compaction an exclusive one. A file that another copy has open is thus never
// compacted and replaced under it (its later writes would go to the replaced file), and a copy
// opening the file waits while it is being compacted.
//
// This process keeps one descriptor per file for all its claims on it, open as long as any of
// them lasts: on this system, closing any descriptor of a file drops every lock the process
// holds on it, SQLite's locks of the open connections among them. Whatever the engine reads
// of a file outside SQLite it reads through that descriptor.
class FileClaim
{
public:
    enum class Kind { Shared, Exclusive };

    // Shared: waits a bounded time for an exclusive claim of another copy to end (then 3045);
    // granted at once under an exclusive claim of this process. Exclusive: fails at once when
    // any other claim is held on the file, by this process or another (3356), or when this user
    // cannot write the file (3027); a second
    // exclusive claim of this process on the same file is granted: the first one covers it.
    static std::unique_ptr<FileClaim> take(const QString &path, Kind kind);
    // An exclusive claim for the holder of the shared claim `own`, granted when no other claim
    // is held on the file (else 3356, and `own` stays as it was) and this user can write it
    // (else 3027); a refusal names the file by the name `own` was taken by. It lasts until
    // released, also after `own` has been released.
    static std::unique_ptr<FileClaim> takeExclusive(const FileClaim &own);
    // True while this process holds an exclusive claim on the file.
    static bool heldExclusively(const QString &path);
    ~FileClaim();
    FileClaim(const FileClaim &) = delete;
    FileClaim &operator=(const FileClaim &) = delete;

    // True when the open descriptor `fd` is of the claimed file.
    bool holds(int fd) const;
    // Up to `size` bytes from the start of the file.
    QByteArray readStart(int size) const;

    struct File; // the process's descriptor of one file and the claims on it

private:
    FileClaim(std::shared_ptr<File> file, Kind kind, QString path);
    std::shared_ptr<File> m_file;
    Kind m_kind;
    // The name this claim was taken by: a file keeps its claims when it is renamed (a compacted
    // file put in the grade file's place), and each holder knows it by its own name.
    QString m_path;
};

} // namespace engine
