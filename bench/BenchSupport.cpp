#include "BenchSupport.h"

#include <QFile>

#include <sqlite3.h>

#include <cstdio>

BenchDatabaseFile::BenchDatabaseFile(const QString &sql, const QString &name)
    : m_path(m_dir.filePath(name))
{
    sqlite3 *db = openDirect(m_path);
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

sqlite3 *openDirect(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_busy_timeout(db, 10000);
    return db;
}

QString gradeSchemaSql()
{
    QFile schema(QStringLiteral(POLDENA_SOURCE_DIR "/data/grade/00_schema.sql"));
    schema.open(QIODevice::ReadOnly);
    return QString::fromUtf8(schema.readAll());
}

void reportRatio(benchmark::State &state, const char *counter, const char *what, double engineSeconds,
                 double directSeconds)
{
    const double ratio = directSeconds > 0 ? engineSeconds / directSeconds : 0.0;
    std::printf("%s: engine/direct = %.2f\n", what, ratio);
    state.counters[counter] = ratio;
}
