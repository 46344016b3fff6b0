#pragma once

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

struct sqlite3;

// A database file made from SQL text in a temporary folder, for the benchmarks.
class BenchDatabaseFile
{
public:
    explicit BenchDatabaseFile(const QString &sql, const QString &name = QStringLiteral("bench.db"));
    QString path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Opens a file with the sqlite3 C API, for the direct side of a comparison.
sqlite3 *openDirect(const QString &path);

// The grade table's schema, as the grade file has it.
QString gradeSchemaSql();

// Appends grade records straight through the sqlite3 C API into a fresh grade file, each with its
// own commit, once per iteration; gives the seconds one append took on average.
double timeDirectGradeInsert(benchmark::State &state);

// The question file's schema followed by the given rows, inserted in one transaction.
QString questionFileSql(const QString &insertSql);

// Reads rows by their 問題No straight through the sqlite3 C API with a statement that selects
// text columns and ends with one whole-number column, `perIteration` rows once per iteration,
// numbers running round 1..rows; gives the seconds one iteration took on average.
double timeDirectQuestionReads(benchmark::State &state, const QString &path, const char *select, int rows,
                               int perIteration = 1);

// Prints the ratio of two timings (engine over direct) and records it as the named counter.
void reportRatio(benchmark::State &state, const char *counter, const char *what, double engineSeconds,
                 double directSeconds);

// Runs the work once per iteration of the benchmark; gives the seconds one run took on average.
template <typename F>
double timedPerIteration(benchmark::State &state, F &&work)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        work();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / double(state.iterations());
}
