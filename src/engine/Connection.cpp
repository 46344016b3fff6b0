#include "engine/Connection.h"

#include "engine/EngineError.h"
#include "engine/FileClaim.h"
#include "engine/LockWait.h"
#include "engine/LongPathFiles.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <map>

#include <sqlite3.h>

namespace engine {

namespace {

// How long a write waits for another copy of the program to release the file.
constexpr int kLockWaitMs = 10000;

int &lockWaitMs()
{
    static int wait = kLockWaitMs;
    return wait;
}

// When each connection's present wait for another copy's lock began. Never destroyed: a
// connection closed after main has returned (a database of the run-wide state, or of any object
// that lives to the end) still finds it, whatever order the program's static objects go in.
std::map<sqlite3 *, QElapsedTimer> &waitsBegun()
{
    static auto *begun = new std::map<sqlite3 *, QElapsedTimer>;
    return *begun;
}

// SQLite's busy handler: waits in steps, telling the program of each, until the lock is free or
// the wait has lasted its bound (then the statement fails as busy).
int waitForOtherCopy(void *connection, int attempt)
{
    QElapsedTimer &begun = waitsBegun()[static_cast<sqlite3 *>(connection)];
    if (attempt == 0)
        begun.start();
    const int waited = static_cast<int>(begun.elapsed());
    if (waited >= lockWaitMs())
        return 0;
    waitForLockStep(waited, lockWaitMs());
    return 1;
}

void setBusyWait(sqlite3 *db)
{
    sqlite3_busy_handler(db, &waitForOtherCopy, db);
}

} // namespace

void setLockWaitForTesting(int ms)
{
    lockWaitMs() = ms > 0 ? ms : kLockWaitMs;
}

void applyWorkingSettings(sqlite3 *db)
{
    setBusyWait(db);
    // A page cache large enough for a lesson's grade records: ranking edits them in score order.
    sqlite3_exec(db, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
}

void applyCompactionSettings(sqlite3 *db)
{
    // Compaction reads each page once: a large page cache only costs time there.
    sqlite3_exec(db, "PRAGMA cache_size = -2000", nullptr, nullptr, nullptr);
}

Connection::Connection(const QString &path) : m_path(path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.isDir())
        throw EngineError::of(ErrorNo::FileNotFound, path);
    m_claim = FileClaim::take(path, FileClaim::Kind::Shared);
    // Checked before SQLite sees the file: SQLite would take an empty file as a new database.
    // Read through the claim: a descriptor of our own, opened and closed here, would drop the
    // locks of the other connections of this process to the file.
    if (m_claim->readStart(16) != QByteArray("SQLite format 3\0", 16)) {
        m_claim.reset();
        throw EngineError::of(ErrorNo::NotADatabase, path);
    }
    // Absolute: SQLite would join a relative path to a working folder it reads into 512 bytes.
    const int rc = sqlite3_open_v2(QFile::encodeName(info.absoluteFilePath()).constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, longPathFilesName());
    if (rc != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        m_claim.reset();
        throw EngineError::of(ErrorNo::CannotOpenFile, path);
    }
    setBusyWait(m_db);
    // A quoted name that names nothing must be an error, not quietly read as a text.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_extended_result_codes(m_db, 1);
    const int check = sqlite3_exec(m_db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    if (check != SQLITE_OK) {
        const int code = check & 0xff;
        sqlite3_close(m_db);
        m_db = nullptr;
        m_claim.reset();
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
            throw EngineError::of(ErrorNo::NotADatabase, path);
        // Held too long by another copy, or a failing disk: said as such, not as a file that cannot be opened.
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_IOERR)
            fail(check);
        throw EngineError::of(ErrorNo::CannotOpenFile, path);
    }
    applyWorkingSettings(m_db);
}

Connection::~Connection()
{
    close();
}

void Connection::close()
{
    for (sqlite3_stmt *statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
    m_lastSql.clear();
    m_lastStatement = nullptr;
    m_tables.clear();
    if (m_db) {
        waitsBegun().erase(m_db);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_claim.reset();
}

std::unique_ptr<FileClaim> Connection::claimExclusively()
{
    if (!m_claim || !m_db)
        throw EngineError::of(ErrorNo::ObjectInvalid);
    return FileClaim::takeExclusive(*m_claim);
}

sqlite3 *Connection::handle() const
{
    if (!m_db)
        throw EngineError::of(ErrorNo::ObjectInvalid);
    return m_db;
}

sqlite3_stmt *Connection::prepare(const TranslatedSql &sql)
{
    return prepare(sql.sql, sql.parameters);
}

sqlite3_stmt *Connection::prepare(const QString &sql, const QVector<QVariant> &parameters)
{
    sqlite3 *db = handle();
    const bool sameText = sql.constData() == m_lastSql.constData() && sql.size() == m_lastSql.size();
    sqlite3_stmt *statement = sameText ? m_lastStatement : m_statements.value(sql);
    if (!statement) {
        const QByteArray text = sql.toUtf8();
        const int rc = sqlite3_prepare_v3(db, text.constData(), int(text.size()),
                                          SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (rc != SQLITE_OK) {
            const int code = rc & 0xff;
            if (code == SQLITE_ERROR) {
                const QString message = QString::fromUtf8(sqlite3_errmsg(db));
                if (message.startsWith(QLatin1String("no such table")))
                    throw EngineError::of(ErrorNo::TableNotFound, message.section(QLatin1String(": "), 1));
                if (message.startsWith(QLatin1String("no such column")))
                    throw EngineError::of(ErrorNo::ItemNotFound, message.section(QLatin1String(": "), 1));
                throw EngineError::of(ErrorNo::SyntaxError, sql);
            }
            fail(rc);
        }
        m_statements.insert(sql, statement);
    }
    m_lastSql = sql;
    m_lastStatement = statement;
    sqlite3_reset(statement);
    if (parameters.size() < sqlite3_bind_parameter_count(statement))
        sqlite3_clear_bindings(statement); // the values not given are nothing, not the last ones
    for (int i = 0; i < parameters.size(); ++i)
        bindValue(statement, i + 1, parameters.at(i));
    return statement;
}

int Connection::run(const QString &sql, const QVector<QVariant> &parameters)
{
    sqlite3_stmt *statement = prepare(sql, parameters);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
        fail(rc, statement);
    return sqlite3_changes(m_db);
}

qint64 Connection::dataVersion()
{
    // The pager's own counter: no file access, current as of the latest transaction's start.
    unsigned int version = 0;
    sqlite3_file_control(handle(), "main", SQLITE_FCNTL_DATA_VERSION, &version);
    return version;
}

Connection::FileState Connection::fileState()
{
    sqlite3_stmt *statement = prepare(QStringLiteral("PRAGMA data_version"));
    const int rc = sqlite3_step(statement);
    const qint64 commitsByOthers = rc == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_reset(statement);
    if (rc != SQLITE_ROW)
        fail(rc);
    // The pager's counter is current as of the read just made, and counts this connection's commits too.
    return {commitsByOthers, dataVersion(), sqlite3_total_changes64(m_db)};
}

bool Connection::hasTable(const QString &name)
{
    if (m_tables.contains(name))
        return true;
    sqlite3_stmt *statement = prepare(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
        {name});
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        fail(rc);
    return rc == SQLITE_ROW;
}

const QVector<FieldInfo> &Connection::fieldsOf(const QString &table)
{
    auto found = m_tables.find(table);
    if (found != m_tables.end())
        return *found;
    if (!hasTable(table))
        throw EngineError::of(ErrorNo::TableNotFound, table);
    QVector<FieldInfo> fields;
    sqlite3_stmt *statement = prepare(QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info(?)"), {table});
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        FieldInfo field;
        field.name = columnValue(statement, 0).toString();
        field.kind = fieldKindOfDeclaredType(columnValue(statement, 1).toString());
        field.required = sqlite3_column_int(statement, 2) != 0;
        fields.append(field);
    }
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
        fail(rc);
    return *m_tables.insert(table, fields);
}

void Connection::forgetSchema()
{
    m_tables.clear();
}

namespace {

// The table that a statement writes to (not one its triggers write to), as SQLite names it while
// the statement's text is prepared once more; empty for a statement that writes to none.
QString tableWrittenBy(sqlite3 *db, sqlite3_stmt *statement)
{
    QString table;
    if (!db || !statement)
        return table;
    const auto noteTable = [](void *found, int action, const char *name, const char *, const char *,
                              const char *trigger) {
        auto &written = *static_cast<QString *>(found);
        const bool writes = action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE;
        if (writes && !trigger && name && written.isEmpty())
            written = QString::fromUtf8(name);
        return SQLITE_OK;
    };
    sqlite3_set_authorizer(db, noteTable, &table);
    sqlite3_stmt *again = nullptr;
    sqlite3_prepare_v2(db, sqlite3_sql(statement), -1, &again, nullptr);
    sqlite3_finalize(again);
    sqlite3_set_authorizer(db, nullptr, nullptr);
    return table;
}

} // namespace

void Connection::fail(int resultCode, sqlite3_stmt *statement) const
{
    // The failures of the storage that a user can meet, each with a text of the engine's own.
    struct StorageFailure
    {
        int code; // SQLite's primary result code
        int number;
    };
    static constexpr StorageFailure kStorageFailures[] = {
        {SQLITE_BUSY, ErrorNo::Locked},        {SQLITE_LOCKED, ErrorNo::Locked},
        {SQLITE_READONLY, ErrorNo::ReadOnly},  {SQLITE_FULL, ErrorNo::DiskFull},
        {SQLITE_IOERR, ErrorNo::DiskError},    {SQLITE_CORRUPT, ErrorNo::Corrupt},
        {SQLITE_NOTADB, ErrorNo::NotADatabase}, {SQLITE_CANTOPEN, ErrorNo::CannotOpenFile},
    };
    const int code = resultCode & 0xff;
    for (const StorageFailure &failure : kStorageFailures) {
        if (failure.code == code)
            throw EngineError::of(failure.number, m_path);
    }
    if (resultCode == SQLITE_CONSTRAINT_NOTNULL)
        throw EngineError::of(ErrorNo::FieldRequired, QString::fromUtf8(sqlite3_errmsg(m_db)));
    // A unique index or key, a check or a trigger of the file itself refused the write. SQLite's
    // words name the columns or the rule as its maker wrote them, often in English, and say
    // nothing the user can act on: the table written to is named instead, with the kind of refusal.
    if (resultCode == SQLITE_CONSTRAINT_UNIQUE || resultCode == SQLITE_CONSTRAINT_PRIMARYKEY
        || resultCode == SQLITE_CONSTRAINT_ROWID)
        throw EngineError::of(ErrorNo::DuplicateKey, tableWrittenBy(m_db, statement));
    if (code == SQLITE_CONSTRAINT)
        throw EngineError::of(ErrorNo::RefusedByRule, tableWrittenBy(m_db, statement));
    throw EngineError::of(ErrorNo::EngineFailure,
                          m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::number(resultCode));
}

StoredAs storedAs(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return StoredAs::Null;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return StoredAs::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return StoredAs::Real;
    default:
        return StoredAs::Text;
    }
}

QByteArray storedText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(Qt::ISODate).toUtf8();
    return value.toString().toUtf8();
}

void bindValue(sqlite3_stmt *statement, int index, const QVariant &value)
{
    switch (storedAs(value)) {
    case StoredAs::Null:
        sqlite3_bind_null(statement, index);
        break;
    case StoredAs::Integer:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        break;
    case StoredAs::Real:
        sqlite3_bind_double(statement, index, value.toDouble());
        break;
    case StoredAs::Text: {
        const QByteArray text = storedText(value);
        sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

QVariant columnValue(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return static_cast<qlonglong>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_NULL:
        return QVariant();
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
    }
}

} // namespace engine
