#include "support/SqlFile.h"

#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

void runInOneTransaction(const QString &path, const QString &sql, int openFlags)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, openFlags, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path.toStdString() << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return;
    }
    const QByteArray statements = ("BEGIN;\n" + sql + "\n;COMMIT;").toUtf8();
    char *message = nullptr;
    if (sqlite3_exec(db, statements.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        ADD_FAILURE() << (message ? message : "") << "\n  in: " << sql.toStdString();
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
