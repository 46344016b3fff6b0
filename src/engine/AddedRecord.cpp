#include "engine/AddedRecord.h"

#include "engine/CheckRules.h"
#include "engine/Connection.h"
#include "engine/EngineError.h"
#include "engine/SqlTranslator.h"

#include <QStringList>

#include <sqlite3.h>

namespace engine {

namespace {

// What one statement wrote to a table, as SQLite's update hook tells it (rows written by the
// table's triggers among them).
struct TableWrites
{
    QByteArray table;
    int inserted = 0;
    qlonglong insertedRowId = 0;
    int other = 0; // rows deleted or changed

    static void note(void *writes, int action, const char *database, const char *table, sqlite3_int64 rowId)
    {
        auto &seen = *static_cast<TableWrites *>(writes);
        if (qstrcmp(database, "main") != 0 || sqlite3_stricmp(table, seen.table.constData()) != 0)
            return;
        if (action == SQLITE_INSERT) {
            ++seen.inserted;
            seen.insertedRowId = rowId;
        } else {
            ++seen.other;
        }
    }
};

bool holdsRow(Connection &db, const QString &table, qlonglong rowId)
{
    sqlite3_stmt *statement = db.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(quotedName(table)), {rowId});
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        db.fail(rc);
    return rc == SQLITE_ROW;
}

// Takes back what the add wrote: back to the savepoint inside the caller's transaction, the
// whole transaction that the savepoint began otherwise; nothing when a trigger's RAISE(ROLLBACK)
// has already ended it.
void takeBack(sqlite3 *db, bool inCallersTransaction)
{
    if (sqlite3_get_autocommit(db))
        return;
    sqlite3_exec(db, inCallersTransaction ? "ROLLBACK TO add_record; RELEASE add_record" : "ROLLBACK", nullptr,
                 nullptr, nullptr);
}

} // namespace

qlonglong addRecord(Connection &db, const QString &table, const QVector<FieldInfo> &fields,
                    const QVector<QVariant> &values, const QVector<bool> &given)
{
    QStringList names;
    QStringList marks;
    QVector<QVariant> givenValues;
    for (int i = 0; i < fields.size(); ++i) {
        if (!given[i])
            continue;
        names.append(quotedName(fields.at(i).name));
        marks.append(QStringLiteral("?"));
        givenValues.append(values[i]);
    }
    // OR ABORT before any conflict clause of the table's own: a key declared ON CONFLICT REPLACE
    // would delete the records it matches without a word, ON CONFLICT IGNORE drop this one.
    const QString sql = names.isEmpty()
        ? QStringLiteral("INSERT OR ABORT INTO %1 DEFAULT VALUES").arg(quotedName(table))
        : QStringLiteral("INSERT OR ABORT INTO %1 (%2) VALUES (%3)")
              .arg(quotedName(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));

    sqlite3 *handle = db.handle();
    const bool inCallersTransaction = !sqlite3_get_autocommit(handle);
    db.run(QStringLiteral("SAVEPOINT add_record"));
    TableWrites writes{table.toUtf8()};
    sqlite3_update_hook(handle, &TableWrites::note, &writes);
    int changed = 0;
    try {
        changed = db.run(sql, givenValues);
    } catch (EngineError &error) {
        sqlite3_update_hook(handle, nullptr, nullptr);
        takeBack(handle, inCallersTransaction);
        // A check of the table that refuses the values: the fields it reads tell the caller which
        // of its entries were refused.
        if (error.number() == ErrorNo::RefusedByRule)
            error.setRefusedFields(fieldsOfRefusingChecks(db, table, fields, values));
        throw;
    }
    sqlite3_update_hook(handle, nullptr, nullptr);
    const qlonglong rowId = sqlite3_last_insert_rowid(handle);
    try {
        // The statement stored this one record and wrote no other record of the table, and the
        // record still stands when its triggers are done.
        const bool stored = changed == 1 && writes.inserted == 1 && writes.other == 0
                            && writes.insertedRowId == rowId && holdsRow(db, table, rowId);
        if (!stored)
            throw EngineError::of(ErrorNo::RefusedByRule, table);
        db.run(QStringLiteral("RELEASE add_record"));
    } catch (const EngineError &) {
        takeBack(handle, inCallersTransaction);
        throw;
    }
    return rowId;
}

} // namespace engine
