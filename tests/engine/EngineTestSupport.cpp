/*
 * Runs an SQL script straight through SQLite, not the engine, on the file at the path, creating
 * the file if missing; SQLite's message accompanies a failure.
 */
#include "engine/EngineTestSupport.h"

#include <QFile>

#include <sqlite3.h>

void makeDatabaseFile(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}
