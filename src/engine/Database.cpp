/*
 * Opens databases and serves their tables and stored queries, keeps their transactions, and writes
 * compacted copies of closed files. Each Database shares one Connection with the recordsets it
 * opens. A name is looked up first as a table, then as a row of the query store table, which is
 * created only when the first query is stored. Compaction claims the source file exclusively and
 * opens a second connection of its own on it. That connection runs VACUUM INTO through an already
 * open descriptor, and the copy is synced through that same descriptor before the function
 * returns.
 */
#include "engine/Database.h"

#include "engine/ClaimedWorkFile.h"
#include "engine/Connection.h"
#include "engine/EngineError.h"
#include "engine/FileClaim.h"
#include "engine/FileSwap.h"
#include "engine/LentFile.h"
#include "engine/SystemErrorText.h"
#include "engine/RecordsetSource.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

// The query store's table. openRecordset compares names against it case-insensitively and never
// opens it as a table, so its rows are reached only through the query methods.
const QString kQueryStore = QStringLiteral("sys_stored_queries");

bool isSelect(const QString &sql)
{
    // Leading spaces are trimmed and any letter case matches, so "  select * from t" counts as a
    // select. A text that starts with anything else, such as WITH, counts as an action query.
    return sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
}

} // namespace

Database::Database(std::shared_ptr<Connection> connection)
    : m_connection(std::move(connection)), m_path(m_connection->path())
{
}

Database::~Database()
{
    close();
}

std::unique_ptr<Database> Database::open(const QString &path)
{
    return std::unique_ptr<Database>(new Database(std::make_shared<Connection>(path)));
}

bool Database::isOpen() const
{
    return m_connection && m_connection->isOpen();
}

void Database::close()
{
    if (m_connection)
        m_connection->close();
}

Connection &Database::connection() const
{
    // Every public method reaches the connection through here, so a call after close throws
    // ObjectInvalid instead of using a closed handle.
    if (!isOpen())
        throw EngineError::of(ErrorNo::ObjectInvalid);
    return *m_connection;
}

Recordset Database::openRecordset(const QString &name, RecordsetType type)
{
    Connection &db = connection();
    // A table wins over a stored query of the same name. createQuery refuses a name that a table
    // already has.
    if (db.hasTable(name) && name.compare(kQueryStore, Qt::CaseInsensitive) != 0) {
        // A table's statements are built once for every recordset opened on it.
        std::shared_ptr<const Recordset::Source> &source = m_tableSources[int(type)][name];
        if (!source)
            source = Recordset::Source::ofTable(type, name);
        return Recordset(m_connection, source, {});
    }
    if (hasQuery(name)) {
        const QString sql = querySql(name);
        // A stored action query cannot be opened as a recordset and gets the same error as a
        // missing name.
        if (!isSelect(sql))
            throw EngineError::of(ErrorNo::TableNotFound, name);
        // Translation gives SQLite's SQL and the parameters to bind with it. The recordset is
        // given both.
        TranslatedSql query = SqlTranslator::translate(sql);
        return Recordset(m_connection, Recordset::Source::ofQuery(query.sql), std::move(query.parameters));
    }
    throw EngineError::of(ErrorNo::TableNotFound, name);
}

bool Database::hasQueryStore()
{
    return connection().hasTable(kQueryStore);
}

QStringList Database::queryNames()
{
    QStringList names;
    if (!hasQueryStore())
        return names;
    Connection &db = connection();
    sqlite3_stmt *statement = db.prepare(QStringLiteral("SELECT name FROM sys_stored_queries ORDER BY rowid"));
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        names.append(columnValue(statement, 0).toString());
    // The statement belongs to the connection's cache, so it is reset before any failure is thrown
    // and stays reusable.
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
        db.fail(rc);
    return names;
}

bool Database::hasQuery(const QString &name)
{
    if (!hasQueryStore())
        return false;
    Connection &db = connection();
    sqlite3_stmt *statement = db.prepare(QStringLiteral("SELECT 1 FROM sys_stored_queries WHERE name = ?"), {name});
    // One step is enough: ROW means the name is stored, DONE means it is not.
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        db.fail(rc);
    return rc == SQLITE_ROW;
}

void Database::createQuery(const QString &name)
{
    Connection &db = connection();
    // A name that is empty or only spaces is refused before anything is written to the file.
    if (name.trimmed().isEmpty())
        throw EngineError::of(ErrorNo::SyntaxError, name);
    if (db.hasTable(name) || hasQuery(name))
        throw EngineError::of(ErrorNo::ObjectExists, name);
    if (!hasQueryStore()) {
        db.run(QStringLiteral("CREATE TABLE IF NOT EXISTS sys_stored_queries "
                              "(name TEXT PRIMARY KEY COLLATE NOCASE, sql TEXT NOT NULL)"));
        // Without this, a schema the connection had already read could still lack the new table,
        // and the hasTable checks would miss it.
        db.forgetSchema();
    }
    try {
        // The text starts empty and setQuerySql fills it. The key is NOCASE, so storing "Sales"
        // while "SALES" exists breaks the key, and that comes back here as ObjectExists.
        db.run(QStringLiteral("INSERT INTO sys_stored_queries (name, sql) VALUES (?, '')"), {name});
    } catch (const EngineError &error) {
        // Another copy of the program stored the same name a moment ago.
        if (error.number() == ErrorNo::DuplicateKey)
            throw EngineError::of(ErrorNo::ObjectExists, name);
        throw;
    }
}

void Database::setQuerySql(const QString &name, const QString &sql)
{
    // Exactly one changed row means the name was found; zero means no query has that name. The
    // NOCASE column lets names match in any letter case.
    if (connection().run(QStringLiteral("UPDATE sys_stored_queries SET sql = ? WHERE name = ?"), {sql, name}) != 1)
        throw EngineError::of(ErrorNo::ItemNotFound, name);
}

QString Database::querySql(const QString &name)
{
    Connection &db = connection();
    if (!hasQueryStore())
        throw EngineError::of(ErrorNo::ItemNotFound, name);
    sqlite3_stmt *statement = db.prepare(QStringLiteral("SELECT sql FROM sys_stored_queries WHERE name = ?"), {name});
    const int rc = sqlite3_step(statement);
    // The column is read before the reset, because it is only readable while the statement stands
    // on the row.
    const QString sql = rc == SQLITE_ROW ? columnValue(statement, 0).toString() : QString();
    sqlite3_reset(statement);
    if (rc == SQLITE_DONE)
        throw EngineError::of(ErrorNo::ItemNotFound, name);
    if (rc != SQLITE_ROW)
        db.fail(rc);
    return sql;
}

void Database::deleteQuery(const QString &name)
{
    // Without a store, no DELETE is run and the name is simply reported as not found.
    if (!hasQueryStore()
        || connection().run(QStringLiteral("DELETE FROM sys_stored_queries WHERE name = ?"), {name}) != 1)
        throw EngineError::of(ErrorNo::ItemNotFound, name);
}

int Database::execute(const QString &name)
{
    // An unknown name throws ItemNotFound from querySql before anything runs.
    const QString sql = querySql(name);
    if (isSelect(sql))
        throw EngineError::of(ErrorNo::NotActionQuery);
    const TranslatedSql translated = SqlTranslator::translate(sql);
    return connection().run(translated.sql, translated.parameters);
}

void Database::beginTransaction()
{
    // IMMEDIATE takes the write lock at once, so two copies never wait on each other in a deadlock.
    connection().run(QStringLiteral("BEGIN IMMEDIATE"));
}

void Database::commit()
{
    Connection &db = connection();
    try {
        db.run(QStringLiteral("COMMIT"));
    } catch (const EngineError &) {
        // Refused (another copy still reading when the wait ran out, a full disk): SQLite keeps
        // the transaction open for another try, which nobody will make.
        rollback();
        throw;
    }
}

void Database::rollback()
{
    Connection &db = connection();
    // A nonzero autocommit means no transaction is open. This covers a COMMIT whose failure
    // already ended it, and in that case no ROLLBACK is issued.
    if (!sqlite3_get_autocommit(db.handle()))
        db.run(QStringLiteral("ROLLBACK"));
    // This runs even when no transaction was open.
    db.forgetSchema(); // tables made in the transaction are gone
}

std::unique_ptr<FileClaim> Database::claimExclusively()
{
    return connection().claimExclusively();
}

namespace {

// SQLite's virtual machine steps between two calls of a compaction's `whileWorking`: well under
// a millisecond of work.
constexpr int kStepsBetweenCalls = 1000;

int callWhileWorking(void *whileWorking)
{
    (*static_cast<std::function<void()> *>(whileWorking))();
    // Nonzero would make SQLite interrupt the VACUUM.
    return 0; // go on
}

// Writes the compacted copy of `source`, claimed by the caller, into the open file `fd` named
// `destination` in messages, and makes it sure on the disk; the name itself is never used.
void compactThrough(const QString &source, int fd, const QString &destination,
                    const std::function<void()> &whileWorking)
{
    // The copy supplies the name that VACUUM INTO writes through to fd. It also keeps the system
    // error number of a failed read or write on that descriptor.
    const LentFile copy(fd);
    Connection db(source);
    try {
        applyCompactionSettings(db.handle());
        if (whileWorking)
            sqlite3_progress_handler(db.handle(), kStepsBetweenCalls, callWhileWorking,
                                     const_cast<std::function<void()> *>(&whileWorking));
        db.run(QStringLiteral("VACUUM INTO ?"), {copy.name()});
        // The handler is removed before the connection closes, so it is never called afterwards.
        sqlite3_progress_handler(db.handle(), 0, nullptr, nullptr);
    } catch (const EngineError &error) {
        // What fails in writing the copy is the copy's failure, with the system's reason.
        if (const int reason = copy.failure()) {
            if (reason == ENOSPC || reason == EDQUOT)
                throw EngineError::of(ErrorNo::DiskFull, destination);
            throw fileAccessError(copy.failedWriting() ? QStringLiteral("書き込み") : QStringLiteral("読み取り"),
                                  destination, reason);
        }
        // These three errors are named again after the destination; any other error passes on
        // unchanged.
        if (error.number() == ErrorNo::DiskFull || error.number() == ErrorNo::CannotOpenFile
            || error.number() == ErrorNo::ReadOnly)
            throw EngineError::of(error.number(), destination);
        throw;
    }
    // The connection is closed first so that every write of the copy has gone through fd before
    // fsync makes it durable.
    db.close();
    if (::fsync(fd) != 0)
        throw fileAccessError(QStringLiteral("書き込み"), destination, errno);
}

std::unique_ptr<FileClaim> claimSource(const QString &source)
{
    if (!QFileInfo(source).isFile())
        throw EngineError::of(ErrorNo::FileNotFound, source);
    // Only a database that nobody has open is compacted.
    return FileClaim::take(source, FileClaim::Kind::Exclusive);
}

} // namespace

void compactDatabase(const QString &source, const QString &destination, const std::function<void()> &whileWorking)
{
    // The symlink test catches a dangling link, for which exists() is false.
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
        throw EngineError::of(ErrorNo::DestinationExists, destination);
    // The claim is held until this function returns, so nobody opens the source while it is
    // copied.
    const auto claim = claimSource(source);
    const int fd = ::open(QFile::encodeName(destination).constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int reason = errno;
        throw EngineError::of(reason == EEXIST                       ? ErrorNo::DestinationExists
                              : reason == ENOSPC || reason == EDQUOT ? ErrorNo::DiskFull
                                                                     : ErrorNo::CannotOpenFile,
                              destination);
    }
    try {
        compactThrough(source, fd, destination, whileWorking);
    } catch (...) {
        // On any failure the partly written file is removed while the descriptor is still open,
        // then the descriptor is closed and the error rethrown.
        removeNameOf(fd, destination);
        ::close(fd);
        throw;
    }
    ::close(fd);
}

void compactDatabase(const QString &source, const ClaimedWorkFile &destination, const std::function<void()> &whileWorking)
{
    const auto claim = claimSource(source);
    // Nothing is created or removed here. The holder's descriptor receives the copy, and its path
    // appears only in messages.
    compactThrough(source, destination.descriptor(), destination.path(), whileWorking);
}

} // namespace engine
