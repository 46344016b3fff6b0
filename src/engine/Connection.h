#pragma once

#include "engine/FieldKind.h"
#include "engine/SqlTranslator.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class FileClaim;

// One open database file, shared by a Database and the recordsets opened on it. Holds the
// prepared statements (by their SQL text) and what the schema says of each table's fields.
class Connection
{
public:
    explicit Connection(const QString &path);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    const QString &path() const { return m_path; }
    bool isOpen() const { return m_db != nullptr; }
    void close();
    sqlite3 *handle() const;
    // This connection's file for it alone (see FileClaim::takeExclusive).
    std::unique_ptr<FileClaim> claimExclusively();

    // A prepared statement for the text, reset and with the parameters bound; the statement
    // stays the connection's, to be stepped at once and reset by the caller.
    sqlite3_stmt *prepare(const TranslatedSql &sql);
    sqlite3_stmt *prepare(const QString &sql, const QVector<QVariant> &parameters = {});
    // Runs a statement that returns no rows; gives the number of rows changed.
    int run(const QString &sql, const QVector<QVariant> &parameters = {});

    // Changes whenever a transaction is committed to the file, by this connection or another;
    // read inside a transaction it is current.
    qint64 dataVersion();
    // Whether the file changed, by anyone, between two readings: equal readings, no change. Reads
    // the file's header to find out.
    struct FileState
    {
        qint64 commitsByOthers = -1;
        qint64 version = -1;
        qint64 ownChanges = -1;
        bool operator==(const FileState &) const = default;
    };
    FileState fileState();

    bool hasTable(const QString &name);
    const QVector<FieldInfo> &fieldsOf(const QString &table);
    void forgetSchema();

    // Turns an SQLite result code into the engine's error, with the storage's own text; given the
    // statement that failed, a write refused by the file's own rules names the table written to.
    [[noreturn]] void fail(int resultCode, sqlite3_stmt *statement = nullptr) const;

private:
    QString m_path;
    sqlite3 *m_db = nullptr;
    QHash<QString, sqlite3_stmt *> m_statements;
    // The statement prepared last and its text, held so that its buffer stays as it is: a caller
    // that runs one text record after record finds its statement without hashing the text.
    QString m_lastSql;
    sqlite3_stmt *m_lastStatement = nullptr;
    QHash<QString, QVector<FieldInfo>> m_tables;
    std::unique_ptr<FileClaim> m_claim; // held while open: the file is in use
};

// The settings every connection of the program works with: the wait for another copy's lock and
// the page cache; journal and synchronous stay SQLite's own (a rollback journal, full sync).
void applyWorkingSettings(sqlite3 *db);
// What a connection that compacts its file changes of them.
void applyCompactionSettings(sqlite3 *db);

// What SQLite stores a value as: nothing, a whole number, a real number, or a text (a date as
// its ISO text).
enum class StoredAs { Null, Integer, Real, Text };
StoredAs storedAs(const QVariant &value);
QByteArray storedText(const QVariant &value);

// Binds a value as SQLite stores it.
void bindValue(sqlite3_stmt *statement, int index, const QVariant &value);
// Reads a column of the current row as a value.
QVariant columnValue(sqlite3_stmt *statement, int column);

} // namespace engine
