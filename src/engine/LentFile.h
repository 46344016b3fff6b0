#pragma once

#include <QString>

#include <sqlite3.h>

namespace engine {

// A file that this process holds open, lent to SQLite under a name of its own for as long as
// this object lives: a connection of the program that attaches or writes into that name reads
// and writes the file through the descriptor alone. No name in any folder is looked up, opened,
// made or deleted for it, so that whatever another user puts under the file's own name meanwhile
// (a link, a pipe, another file) is never written, read or waited on. Its rollback journal is a
// file without a name in the system's folder for temporary files. The descriptor stays its
// holder's: it is neither closed nor locked here (the holder's claim keeps others away).
class LentFile
{
public:
    explicit LentFile(int fd);
    ~LentFile();
    LentFile(const LentFile &) = delete;
    LentFile &operator=(const LentFile &) = delete;

    // The name to hand to SQLite.
    const QString &name() const { return m_name; }

    // The first failure of the system while SQLite read or wrote the file through it: its
    // reason (an errno value), 0 when there was none; and whether it came in writing.
    int failure() const;
    bool failedWriting() const;

    struct Entry; // what the program's file layer knows of a lent file

private:
    Entry *m_entry;
    QString m_name;
};

// For the program's file layer (longPathFilesName()): the names of lent files and the names
// SQLite derives from them (journal, write-ahead log) are answered here; every other name goes
// to the system's layer. `isLentName` is cheap while nothing is lent.
bool isLentName(const char *path);
int openLentFile(sqlite3_vfs *system, const char *path, sqlite3_file *file, int flags, int *outFlags);
// A lent file exists; the names derived from it never stand in a folder.
int accessLentFile(const char *path, int *result);
// Nothing to delete: the journal went when it was closed.
int deleteLentFile(const char *path);
// The size of what openLentFile keeps of an open file, beside the system layer's own.
int lentFileSize();

} // namespace engine
