#include "BenchSupport.h"

#include "engine/Connection.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QWidget>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace {

// What the summary prints after the run: one line per name, over every run of its benchmark.
struct SummaryLine
{
    // Ratio lines hold per-pair ratios, Time lines milliseconds, and Skipped lines only a reason.
    enum class Kind { Ratio, Time, Skipped };
    Kind kind;
    std::string name;
    // The goal is only printed beside the figures; nothing compares against it.
    double goal;
    std::vector<double> values;
    std::string why; // a skipped one's reason
};

// A function-local static exists before the first destructor adds to it, whatever order other
// statics are built in.
std::vector<SummaryLine> &summary()
{
    static std::vector<SummaryLine> lines;
    return lines;
}

// A second run with the same kind and name, such as a repetition, appends its values to the first
// line and keeps that line's goal. Skipped lines never come through here, so they never merge.
void addToSummary(SummaryLine::Kind kind, const std::string &name, double goal, const std::vector<double> &values)
{
    for (SummaryLine &line : summary()) {
        if (line.kind == kind && line.name == name) {
            line.values.insert(line.values.end(), values.begin(), values.end());
            return;
        }
    }
    summary().push_back({kind, name, goal, values, {}});
}

// Takes its vector by value, so sorting leaves the caller's order alone. For example, {3, 1, 2}
// gives 2 and {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5. Callers only pass non-empty vectors.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString pragmaText(sqlite3 *db, const char *pragma)
{
    sqlite3_stmt *statement = nullptr;
    QString value;
    if (sqlite3_prepare_v2(db, (QByteArray("PRAGMA ") + pragma).constData(), -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return value;
}

} // namespace

// --- comparisons ------------------------------------------------------------------------------

PairedRatio::PairedRatio(benchmark::State &state, std::string name, double goal)
    : m_state(state), m_name(std::move(name)), m_goal(goal)
{
}

// Only the first min(program, floor) entries pair up, so a side timed without its partner is
// dropped. The counters are set even below kLeastPairs; only the summary line is withheld.
PairedRatio::~PairedRatio()
{
    const size_t pairs = std::min(m_programSeconds.size(), m_floorSeconds.size());
    if (m_state.error_occurred() || pairs == 0)
        return;
    std::vector<double> ratios;
    double floorTotal = 0;
    for (size_t i = 0; i < pairs; ++i) {
        // For example, a program side of 3 ms against a floor of 2 ms gives a ratio of 1.5.
        ratios.push_back(m_programSeconds[i] / m_floorSeconds[i]);
        floorTotal += m_floorSeconds[i];
    }
    // Amount pairs, such as memory, report the floor's mean in its own unit. Time pairs report it
    // in milliseconds.
    if (m_amounts)
        m_state.counters["floor"] = floorTotal / double(pairs);
    else
        m_state.counters["floor_ms"] = floorTotal / double(pairs) * 1000;
    // The counter is the median of the per-pair ratios, not the ratio of the two medians.
    m_state.counters["ratio"] = median(ratios);
    if (pairs < size_t(kLeastPairs)) {
        std::fprintf(stderr, "%s: only %zu pairs, no ratio line\n", m_name.c_str(), pairs);
        return;
    }
    addToSummary(SummaryLine::Kind::Ratio, m_name, m_goal, ratios);
}

// Sets the iteration time to the program's side, as timeProgram does, so UseManualTime shows the
// program. addAmounts sets no iteration time.
void PairedRatio::addPair(double programSeconds, double floorSeconds)
{
    m_programSeconds.push_back(programSeconds);
    m_floorSeconds.push_back(floorSeconds);
    m_state.SetIterationTime(programSeconds);
}

// Amounts go into the same vectors as seconds; m_amounts only changes the counter's name and unit
// in the destructor.
void PairedRatio::addAmounts(double program, double floor)
{
    m_amounts = true;
    m_programSeconds.push_back(program);
    m_floorSeconds.push_back(floor);
}

MeasuredTime::MeasuredTime(benchmark::State &state, std::string name, double goalMs)
    : m_state(state), m_name(std::move(name)), m_goalMs(goalMs)
{
}

// Converts to milliseconds before the values reach the summary, so Time lines print in ms. Unlike
// PairedRatio, it sets no counters.
MeasuredTime::~MeasuredTime()
{
    if (m_state.error_occurred() || m_seconds.empty())
        return;
    std::vector<double> ms;
    for (double seconds : m_seconds)
        ms.push_back(seconds * 1000);
    addToSummary(SummaryLine::Kind::Time, m_name, m_goalMs, ms);
}

void MeasuredTime::add(double seconds)
{
    m_seconds.push_back(seconds);
    m_state.SetIterationTime(seconds);
}

// SkipWithError makes error_occurred true, so any PairedRatio or MeasuredTime on the same state
// adds nothing. This line is pushed without merging, so each call prints its own line.
void reportSkipped(benchmark::State &state, const std::string &name, const std::string &why)
{
    state.SkipWithError(why.c_str());
    summary().push_back({SummaryLine::Kind::Skipped, name, 0, {}, why});
}

// Ratio and Time lines reach the summary only with at least one value, so min_element and
// max_element never see an empty range.
void printSummary()
{
    for (const SummaryLine &line : summary()) {
        if (line.kind == SummaryLine::Kind::Skipped) {
            std::printf("skipped %s: %s\n", line.name.c_str(), line.why.c_str());
            continue;
        }
        const double least = *std::min_element(line.values.begin(), line.values.end());
        const double most = *std::max_element(line.values.begin(), line.values.end());
        const double middle = median(line.values);
        switch (line.kind) {
        case SummaryLine::Kind::Ratio:
            std::printf("ratio %s median %.2f (min %.2f, max %.2f) goal %g\n", line.name.c_str(), middle, least, most,
                        line.goal);
            break;
        case SummaryLine::Kind::Time:
            std::printf("time %s median %.1f ms (min %.1f, max %.1f) goal %g ms\n", line.name.c_str(), middle, least,
                        most, line.goal);
            break;
        // Handled before the switch; this case only completes the switch.
        case SummaryLine::Kind::Skipped:
            break;
        }
    }
    std::fflush(stdout);
}

// The second field of statm is resident pages. For example, 2560 pages × 4096 bytes / 1024 = 10240
// KiB. Returns 0 where the file cannot be opened.
double residentKib()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(::sysconf(_SC_PAGESIZE)) / 1024 : 0;
}

// VmHWM is already in kB. If the line is missing, the empty capture converts to 0.
double peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression peak(QStringLiteral("^VmHWM:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toDouble();
}

// processEvents first delivers pending show and layout events, so the synchronous repaint paints
// the window as it now stands.
void paintNow(QWidget *window)
{
    QCoreApplication::processEvents();
    window->repaint();
}

// --- files --------------------------------------------------------------------------------------

BenchDatabaseFile::BenchDatabaseFile(const QString &sql, const QString &name)
    : m_path(m_dir.filePath(name))
{
    // m_dir is declared before m_path, so the folder exists when m_path is built from it.
    // sqlite3_exec runs the whole script in order, and the file is closed before path() hands it
    // out.
    sqlite3 *db = openDirect(m_path);
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

sqlite3 *openDirect(const QString &path)
{
    sqlite3 *db = nullptr;
    // READWRITE | CREATE makes the file if it is absent. The engine's settings are applied before
    // the handle is returned.
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    engine::applyWorkingSettings(db);
    return db;
}

bool requireSameSettings(benchmark::State &state, sqlite3 *direct, const QString &path)
{
    engine::Connection program(path);
    for (const char *pragma : {"cache_size", "journal_mode", "synchronous", "locking_mode"}) {
        const QString ours = pragmaText(program.handle(), pragma);
        const QString theirs = pragmaText(direct, pragma);
        if (ours != theirs) {
            state.SkipWithError(QStringLiteral("%1 differs: %2 against %3").arg(QLatin1String(pragma), ours, theirs)
                                    .toUtf8()
                                    .constData());
            return false;
        }
    }
    return true;
}

QString gradeSchemaSql()
{
    QFile schema(QStringLiteral(POLDENA_SOURCE_DIR "/data/grade/00_schema.sql"));
    schema.open(QIODevice::ReadOnly);
    return QString::fromUtf8(schema.readAll());
}

QString gradeRecordsSql(int records, short lesson, ScoreSpread spread)
{
    // Ranks run to the number of records: the rank field holds them whole.
    QString schema = gradeSchemaSql();
    // The capture keeps the quoted field name and its spacing; only the declared type after it is
    // replaced.
    schema.replace(QRegularExpression(QStringLiteral("(\"順位\"\\s+)SMALLINT")), QStringLiteral("\\1INTEGER"));
    // For MostlyTied, records with i % 100 below 97 score 0, so 97 of each 100 are tied at 0.
    // AllTied gives every record 60.
    const QString score = spread == ScoreSpread::Even         ? QStringLiteral("(i * 7919) % 101")
                          : spread == ScoreSpread::MostlyTied ? QStringLiteral("CASE WHEN i % 100 < 97 THEN 0 ELSE 1 + (i * 7919) % 100 END")
                                                              : QStringLiteral("60");
    // The recursive CTE yields i = 1 to records. For i = 25, the year is 1 + 25 % 3 = 2, the class
    // 1 + 25/3 % 8 = 1, and the number 1 + 25/24 % 40 = 2. The rank field is left unset.
    return schema
           + QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "INSERT INTO \"T_成績記録\" (\"ProNo\", \"年\", \"組\", \"番\", \"氏名\", \"得点\", "
                            "\"時間\", \"日付\", \"ﾃｰﾌﾞﾙ名\") "
                            "SELECT %2, 1 + i % 3, 1 + i / 3 % 8, 1 + i / 24 % 40, '生徒' || i, "
                            "%3, "
                            "(i % 60) || '分', '2026-12-14', '結晶の種類と性質' FROM n;")
                 .arg(records)
                 .arg(lesson)
                 .arg(score);
}

// Ordering by rowid lets two files built alike be compared position by position.
std::vector<int> storedRanks(sqlite3 *db)
{
    std::vector<int> ranks;
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db, "SELECT \"順位\" FROM \"T_成績記録\" ORDER BY rowid", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW)
        ranks.push_back(sqlite3_column_type(select, 0) == SQLITE_NULL ? -1 : sqlite3_column_int(select, 0));
    sqlite3_finalize(select);
    return ranks;
}

// Each row's columns are joined with '|' and the list is sorted, so insertion order does not
// affect the comparison.
QStringList storedGradeRows(sqlite3 *db, const char *fields)
{
    QStringList rows;
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db, QByteArray("SELECT ") + fields + " FROM \"T_成績記録\"", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
        QStringList values;
        for (int column = 0; column < sqlite3_column_count(select); ++column)
            values.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(select, column))));
        rows.append(values.join(QLatin1Char('|')));
    }
    sqlite3_finalize(select);
    rows.sort();
    return rows;
}

// Opens its own connection for the read and closes it afterwards.
QStringList storedGradeRows(const QString &path, const char *fields)
{
    sqlite3 *db = openDirect(path);
    const QStringList rows = storedGradeRows(db, fields);
    sqlite3_close(db);
    return rows;
}

// RANK() gives equal scores the same rank and skips the places after them: scores 90, 80, 80, 70
// rank 1, 2, 2, 4. IS NOT treats NULL as a value, so unranked records are written too.
void rankPlainly(sqlite3 *db, short lesson)
{
    const QByteArray rank = QStringLiteral(
                                "UPDATE \"T_成績記録\" SET \"順位\" = ranked.rank FROM "
                                "(SELECT rowid AS id, RANK() OVER (ORDER BY \"得点\" DESC) AS rank FROM \"T_成績記録\" "
                                "WHERE \"ProNo\" = %1) AS ranked "
                                "WHERE \"T_成績記録\".rowid = ranked.id AND \"順位\" IS NOT ranked.rank")
                                .arg(lesson)
                                .toUtf8();
    // BEGIN IMMEDIATE takes the write lock before the UPDATE, so the ranking is written in one
    // transaction.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, rank.constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// The inserts are wrapped in BEGIN and COMMIT, so the rows go in as one transaction rather than
// one per statement.
QString questionFileSql(const QString &insertSql)
{
    QFile schema(QStringLiteral(POLDENA_SOURCE_DIR "/data/question/00_schema.sql"));
    schema.open(QIODevice::ReadOnly);
    return QString::fromUtf8(schema.readAll()) + QStringLiteral("BEGIN;") + insertSql + QStringLiteral("COMMIT;");
}
