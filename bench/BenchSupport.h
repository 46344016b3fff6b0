#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

struct sqlite3;
class QWidget;

// --- comparisons ------------------------------------------------------------------------------

// The seconds that a piece of work took.
template <typename Work>
double secondsOf(Work &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
//
// A comparison times the program's side and its floor in pairs, within one benchmark: each
// iteration runs both sides once, the one that goes first changing from pair to pair, so that
// a busy machine weighs on both alike and a run filtered to the benchmark runs both. The ratio
// of each pair is the program's time over the floor's; after the run one line per comparison
// gives their median, least and greatest and the goal:
//
//     ratio rank_10000 median 1.62 (min 1.48, max 1.90) goal 2
//
// A comparison whose benchmark failed (SkipWithError) or made fewer than kLeastPairs pairs
// prints no line. Register such a benchmark with UseManualTime(): the time it shows is the
// program's side; the counter floor_ms holds the floor's mean.
class PairedRatio
{
public:
    static constexpr int kLeastPairs = 5;

    PairedRatio(benchmark::State &state, std::string name, double goal);
    ~PairedRatio();
    PairedRatio(const PairedRatio &) = delete;
    PairedRatio &operator=(const PairedRatio &) = delete;

    // One pair, once per iteration: both sides run, in turn.
    template <typename Program, typename Floor>
    void timePair(Program &&program, Floor &&floor)
    {
        if (m_programSeconds.size() % 2 == 0) {
            timeProgram(program);
            timeFloor(floor);
        } else {
            timeFloor(floor);
            timeProgram(program);
        }
    }
    // One side of a pair, where a side needs untimed preparation in between.
    template <typename Work>
    void timeProgram(Work &&work)
    {
        const double seconds = secondsOf(work);
        m_programSeconds.push_back(seconds);
        m_state.SetIterationTime(seconds);
    }
    template <typename Work>
    void timeFloor(Work &&work)
    {
        m_floorSeconds.push_back(secondsOf(work));
    }
    // A pair timed by the caller, where one run of both sides gives more than one comparison.
    void addPair(double programSeconds, double floorSeconds);
    // A pair of amounts other than times (memory), whose ratio is the program's over the floor's.
    void addAmounts(double program, double floor);
    int pairs() const { return int(m_programSeconds.size()); }

private:

    benchmark::State &m_state;
    std::string m_name;
    double m_goal;
    std::vector<double> m_programSeconds;
    std::vector<double> m_floorSeconds;
    bool m_amounts = false; // pairs of amounts, not of times
};

// A time that a user waits for, against a goal in milliseconds, measured once per iteration:
//
//     time ranking_window_100000 median 41.3 ms (min 38.0, max 52.9) goal 100 ms
class MeasuredTime
{
public:
    MeasuredTime(benchmark::State &state, std::string name, double goalMs);
    ~MeasuredTime();
    MeasuredTime(const MeasuredTime &) = delete;
    MeasuredTime &operator=(const MeasuredTime &) = delete;

    void add(double seconds);

private:
    benchmark::State &m_state;
    std::string m_name;
    double m_goalMs;
    std::vector<double> m_seconds;
};

// A comparison that cannot run here: the benchmark fails with the reason, and the summary says
//
//     skipped compact_copy: no tmpfs could be mounted for the grade file (Operation not permitted)
void reportSkipped(benchmark::State &state, const std::string &name, const std::string &why);

// Prints the lines of every comparison and time that ran, and of those skipped, in the
// order they ran.
void printSummary();

// The process's resident memory now, in KiB.
double residentKib();
// The most resident memory the process has had since it started, in KiB.
double peakResidentKib();

// Paints the window and what lies on it now, as the screen would show it.
void paintNow(QWidget *window);

// --- files --------------------------------------------------------------------------------------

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

// Opens a file with the sqlite3 C API for the floor side of a comparison, with the settings
// that the program's own connections work with (page cache, journal, synchronous, waits).
sqlite3 *openDirect(const QString &path);
// Fails the benchmark unless the direct connection and a connection of the program to the same
// file agree on the page cache, journal mode, synchronous setting and locking mode.
bool requireSameSettings(benchmark::State &state, sqlite3 *direct, const QString &path);

// The grade table's schema, as the grade file has it.
QString gradeSchemaSql();

// How the scores of a benchmark's grade records spread: 0 to 100 alike (ranks run to the number
// of records); 97 of each 100 records scoring 0, the rest 1 to 100 (a lesson most learners saved
// before answering anything); or every record scoring the same.
enum class ScoreSpread { Even, MostlyTied, AllTied };

// A grade file's SQL with `records` records of one lesson, their scores spread as asked, with a
// rank field wide enough for every rank.
QString gradeRecordsSql(int records, short lesson, ScoreSpread spread = ScoreSpread::Even);
// The ranks of a grade file's records in the order they were stored (-1: none), to check that
// two sides of a comparison ranked alike.
std::vector<int> storedRanks(sqlite3 *db);
// The grade records' fields as texts, one line per record, sorted, to check that two sides of a
// comparison hold the same records; `fields` is the SELECT list.
QStringList storedGradeRows(sqlite3 *db, const char *fields);
// The same, of a file.
QStringList storedGradeRows(const QString &path, const char *fields);
// The floor of a ranking: the competition ranks of the lesson's records by score, written by one
// UPDATE … FROM (SELECT … RANK() OVER …) to the records whose rank differs, in one transaction.
void rankPlainly(sqlite3 *db, short lesson);

// The question file's schema followed by the given rows, inserted in one transaction.
QString questionFileSql(const QString &insertSql);
