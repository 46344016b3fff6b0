/*
 * Runs fixture SQL on a database file through SQLite directly, all statements in one transaction.
 * Errors go through ADD_FAILURE, so the test is marked failed but goes on. sqlTexts opens the file
 * read-only and collects the first column of each row.
 */
#include "support/SqlFile.h"

#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

void runInOneTransaction(const QString &path, const QString &sql, int openFlags)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, openFlags, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 can return a handle even when it fails; the message is read from that
        // handle and then it is closed.
        ADD_FAILURE() << "cannot open " << path.toStdString() << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return;
    }
    // For example, "INSERT …;" becomes "BEGIN;\nINSERT …;\n;COMMIT;". The added ";" also ends a
    // last statement written without one, and the resulting empty statement does no harm.
    const QByteArray statements = ("BEGIN;\n" + sql + "\n;COMMIT;").toUtf8();
    char *message = nullptr;
    if (sqlite3_exec(db, statements.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        ADD_FAILURE() << (message ? message : "") << "\n  in: " << sql.toStdString();
        // sqlite3_exec stops at the first failing statement and leaves the transaction open;
        // ROLLBACK undoes the statements before it.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_free(message);
    sqlite3_close(db);
}

} // namespace

void runSql(const QString &path, const QString &sql)
{
    runInOneTransaction(path, sql, SQLITE_OPEN_READWRITE);
}

void makeDatabaseFile(const QString &path, const QString &sql)
{
    runInOneTransaction(path, sql, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

QStringList sqlTexts(const QString &path, const QString &select)
{
    QStringList texts;
    sqlite3 *db = nullptr;
    sqlite3_stmt *statement = nullptr;
    // Only the first statement of `select` is prepared, and any text after it is ignored. If the
    // open fails, the prepare is never attempted.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(db, select.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot read " << path.toStdString() << ": " << sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(statement) == SQLITE_ROW)
            texts.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
    }
    // Both calls accept null, so the same cleanup serves the failure path and the success path.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return texts;
}
