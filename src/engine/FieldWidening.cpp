// Database::widenToLong: a 16-bit field's declared type changed in the table's own CREATE text.
// SQLite stores the whole numbers of both types alike, so no row is rewritten; the schema is
// edited in place, as SQLite's documentation allows for changes that leave the stored content
// as it is, and its version raised so that every other connection reads it anew.
#include "engine/Connection.h"
#include "engine/Database.h"
#include "engine/EngineError.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace engine {

namespace {

QVariant singleValue(Connection &db, const QString &sql, const QVector<QVariant> &parameters = {})
{
    sqlite3_stmt *statement = db.prepare(sql, parameters);
    const int rc = sqlite3_step(statement);
    const QVariant value = rc == SQLITE_ROW ? columnValue(statement, 0) : QVariant();
    sqlite3_reset(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        db.fail(rc);
    return value;
}

} // namespace

void Database::widenToLong(const QString &table, const QString &field)
{
    Connection &db = connection();
    bool narrow = false;
    for (const FieldInfo &info : db.fieldsOf(table))
        narrow = narrow || (info.name == field && info.kind == FieldKind::Int16);
    if (!narrow)
        return;
    const QString created =
        singleValue(db, QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?"), {table})
            .toString();
    // The field's name, quoted or not, then its 16-bit type name.
    const QRegularExpression declaration(
        QStringLiteral("([\"\\[`]?%1[\"\\]`]?\\s+)(SMALLINT|SHORT|INT2)\\b").arg(QRegularExpression::escape(field)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = declaration.match(created);
    if (!found.hasMatch())
        return;
    QString widened = created;
    widened.replace(found.capturedStart(2), found.capturedLength(2), QStringLiteral("INTEGER"));

    db.run(QStringLiteral("SAVEPOINT widen_field"));
    try {
        const qint64 version = singleValue(db, QStringLiteral("PRAGMA schema_version")).toLongLong();
        db.run(QStringLiteral("PRAGMA writable_schema = ON"));
        db.run(QStringLiteral("UPDATE sqlite_schema SET sql = ? WHERE type = 'table' AND name = ?"), {widened, table});
        db.run(QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
        db.run(QStringLiteral("PRAGMA writable_schema = OFF"));
        db.run(QStringLiteral("RELEASE widen_field"));
    } catch (...) {
        sqlite3_exec(db.handle(), "PRAGMA writable_schema = OFF; ROLLBACK TO widen_field; RELEASE widen_field",
                     nullptr, nullptr, nullptr);
        db.forgetSchema();
        throw;
    }
    db.forgetSchema();
}

} // namespace engine
