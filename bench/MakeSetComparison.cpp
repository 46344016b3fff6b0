/*
 * Implements the helpers of the set-making comparisons: the plain side's raw sqlite3 reads, its
 * random draw, the SQL that opens row-id gaps, question files made once per size, registration at
 * each size, and readers of what the program drew and showed. RawQuestionReads prepares its two
 * statements once and resets each after stepping, so count() and row() can be called any number of
 * times until it is destroyed.
 */
#include "MakeSetComparison.h"

#include "common/QuestionDraw.h"

#include <QRandomGenerator>

#include <sqlite3.h>

RawQuestionReads::RawQuestionReads(benchmark::State &state, const QString &path, const char *table,
                                   const char *fields)
    : m_db(openDirect(path))
{
    // On differing settings the statements stay null, so ready() is false and the caller returns.
    if (!requireSameSettings(state, m_db, path))
        return;
    const QByteArray quoted = QByteArray("\"") + table + '"';
    sqlite3_prepare_v2(m_db, "SELECT count(*) FROM " + quoted, -1, &m_count, nullptr);
    sqlite3_prepare_v2(m_db, "SELECT " + QByteArray(fields) + " FROM " + quoted + " WHERE \"問題No\" = ?", -1,
                       &m_row, nullptr);
    // A prepare that fails leaves its statement null, and the benchmark is skipped with SQLite's
    // message.
    if (!ready())
        state.SkipWithError(sqlite3_errmsg(m_db));
}

RawQuestionReads::~RawQuestionReads()
{
    sqlite3_finalize(m_count);
    sqlite3_finalize(m_row);
    sqlite3_close(m_db);
}

int RawQuestionReads::count()
{
    // A step that yields no row counts as 0 rows.
    const int rows = sqlite3_step(m_count) == SQLITE_ROW ? sqlite3_column_int(m_count, 0) : 0;
    sqlite3_reset(m_count);
    return rows;
}

QStringList RawQuestionReads::row(int number)
{
    QStringList fields;
    sqlite3_bind_int(m_row, 1, number);
    // A number no row holds, such as the 0 drawn from an empty table, leaves the list empty.
    if (sqlite3_step(m_row) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(m_row); ++column)
            fields.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_row, column)),
                                            sqlite3_column_bytes(m_row, column)));
    }
    sqlite3_reset(m_row);
    return fields;
}

int drawAtRandom(int count)
{
    // bounded(count) gives 0..count-1, so a count of 1000 yields 1..1000; a count of 0 yields 0
    // without calling bounded.
    return count > 0 ? 1 + int(QRandomGenerator::global()->bounded(count)) : 0;
}

QString rowIdGapsSql(const char *table)
{
    // Through negative row ids, so that no row takes a row id another still holds.
    const QString quoted = QStringLiteral("\"%1\"").arg(QString::fromUtf8(table));
    // Row id r ends as r + (r - 1) / 50: rows 1 to 50 keep their ids, 51 becomes 52, 101 becomes
    // 103.
    return QStringLiteral("UPDATE %1 SET rowid = -rowid; UPDATE %1 SET rowid = -rowid + (-rowid - 1) / 50;").arg(quoted);
}

const BenchDatabaseFile &QuestionFiles::at(const benchmark::State &state)
{
    const auto size = size_t(state.range(0));
    // Made at the first request for this size, then kept for every later benchmark of the lesson.
    if (!m_files[size])
        m_files[size] = std::make_unique<BenchDatabaseFile>(m_sqlOf(kQuestionTableSizes[size]),
                                                            QStringLiteral("qkdmupo.pro"));
    return *m_files[size];
}

void registerMakeSet(const char *name, void (*benchmarkFunction)(benchmark::State &))
{
    for (size_t size = 0; size < std::size(kQuestionTableSizes); ++size)
        benchmark::RegisterBenchmark(name, benchmarkFunction)
            ->Arg(int64_t(size))
            ->UseManualTime()
            ->Iterations(200)
            ->Unit(benchmark::kMicrosecond);
}

std::vector<int> lastDrawn(int count)
{
    const common::DrawState &drawn = common::drawState();
    std::vector<int> numbers;
    // Numbers are read from position 1 on; with fewer than `count` there, the result is empty,
    // which compareMakeSet treats as differing sets.
    for (int position = drawn.UsedCount - count; position < drawn.UsedCount; ++position) {
        if (position < 1)
            return {};
        numbers.push_back(drawn.UsedNo[size_t(position)]);
    }
    return numbers;
}

QStringList textsOf(const std::vector<QLabel *> &labels)
{
    QStringList texts;
    for (const QLabel *label : labels)
        texts.append(label->text());
    return texts;
}
