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

double timeDirectGradeInsert(benchmark::State &state)
{
    BenchDatabaseFile file(gradeSchemaSql());
    sqlite3 *db = openDirect(file.path());
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO \"T_成績記録\" (\"ProNo\", \"年\", \"組\", \"番\", \"氏名\", \"得点\", \"日付\", "
                       "\"時間\", \"ﾃｰﾌﾞﾙ名\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &statement, nullptr);
    int i = 0;
    const double seconds = timedPerIteration(state, [&] {
        sqlite3_bind_int(statement, 1, 25);
        sqlite3_bind_int(statement, 2, 1);
        sqlite3_bind_int(statement, 3, 2);
        sqlite3_bind_int(statement, 4, 3);
        sqlite3_bind_text(statement, 5, "山田　花子", -1, SQLITE_STATIC);
        sqlite3_bind_int(statement, 6, ++i);
        sqlite3_bind_text(statement, 7, "2026-12-14", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 8, "10分", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 9, "結晶の種類と性質", -1, SQLITE_STATIC);
        sqlite3_step(statement);
        sqlite3_reset(statement);
    });
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return seconds;
}

QString questionFileSql(const QString &insertSql)
{
    QFile schema(QStringLiteral(POLDENA_SOURCE_DIR "/data/question/00_schema.sql"));
    schema.open(QIODevice::ReadOnly);
    return QString::fromUtf8(schema.readAll()) + QStringLiteral("BEGIN;") + insertSql + QStringLiteral("COMMIT;");
}

double timeDirectQuestionReads(benchmark::State &state, const QString &path, const char *select, int rows,
                               int perIteration)
{
    sqlite3 *db = openDirect(path);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, select, -1, &statement, nullptr);
    const int last = sqlite3_column_count(statement) - 1;
    int n = 0;
    const double seconds = timedPerIteration(state, [&] {
        for (int i = 0; i < perIteration; ++i) {
            n = n % rows + 1;
            sqlite3_bind_int(statement, 1, n);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                for (int column = 0; column < last; ++column)
                    benchmark::DoNotOptimize(
                        QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column))));
                benchmark::DoNotOptimize(sqlite3_column_int(statement, last));
            }
            sqlite3_reset(statement);
        }
    });
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return seconds;
}

void reportRatio(benchmark::State &state, const char *counter, const char *what, double engineSeconds,
                 double directSeconds)
{
    const double ratio = directSeconds > 0 ? engineSeconds / directSeconds : 0.0;
    std::printf("%s: engine/direct = %.2f\n", what, ratio);
    state.counters[counter] = ratio;
}
