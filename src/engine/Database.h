#pragma once

#include "engine/Recordset.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace engine {

class Connection;
class ClaimedWorkFile;
class FileClaim;

// An open database file: its tables, its stored queries (kept in the file with their text
// exactly as written) and the recordsets opened on them.
class Database
{
public:
    // Opens an existing file, shared, read and write. A missing file is error 3024 and no
    // file is made; a file that is not a database is refused and left untouched.
    static std::unique_ptr<Database> open(const QString &path);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    const QString &path() const { return m_path; }
    bool isOpen() const;
    void close();

    // A table (as a table recordset or a dynaset) or a stored query, by name.
    Recordset openRecordset(const QString &name, RecordsetType type = RecordsetType::Table);

    QStringList queryNames();
    bool hasQuery(const QString &name);
    // Stores a new query at once, with an empty text; a name already taken is error 3012.
    void createQuery(const QString &name);
    void setQuerySql(const QString &name, const QString &sql);
    QString querySql(const QString &name);
    void deleteQuery(const QString &name);
    // Runs a stored action query (DELETE, UPDATE, INSERT); gives the rows it changed.
    int execute(const QString &name);

    // Writes between begin and commit are stored together, or not at all. A commit that fails
    // is rolled back and its failure thrown, so that no transaction outlives its end: its locks
    // would shut every other copy out, and later writes would join a transaction never stored.
    void beginTransaction();
    void commit();
    void rollback();

    // Makes a 16-bit whole-number field of a table a 32-bit one, for files made while it was
    // 16-bit; the stored values stay as they are. A field that is not 16-bit is left alone.
    void widenToLong(const QString &table, const QString &field);

    // The file for this database alone, as long as the claim is held, also after this database
    // is closed: refused (3356) while any other database, of this copy or another, has it open.
    std::unique_ptr<FileClaim> claimExclusively();

private:
    explicit Database(std::shared_ptr<Connection> connection);
    Connection &connection() const;
    bool hasQueryStore();

    std::shared_ptr<Connection> m_connection;
    QString m_path;
    // The sources of the tables opened so far, by name, for table recordsets and dynasets.
    QHash<QString, std::shared_ptr<const Recordset::Source>> m_tableSources[2];
};

// How long a write waits for another copy to release the file, for databases opened from now
// on; 0 gives back the program's own wait. Tests shorten it.
void setLockWaitForTesting(int ms);

// Writes a compacted copy of a closed database file into a new file `destination`, made here
// without following a link; nothing may stand under that name yet (3204). The copy holds every
// row and every stored query and is sure on the disk when this returns. A failure to write the
// copy names the destination, with the system's reason where it gave one. `whileWorking`, when
// given, is called every few milliseconds while the copy is written.
void compactDatabase(const QString &source, const QString &destination,
                     const std::function<void()> &whileWorking = {});

// The same into a work file its holder has emptied: the copy is written, read back and made sure
// on the disk through the open file alone, never through its name, so that nothing put under the
// name meanwhile receives any of it or holds the compaction up.
void compactDatabase(const QString &source, const ClaimedWorkFile &destination,
                     const std::function<void()> &whileWorking = {});

} // namespace engine
