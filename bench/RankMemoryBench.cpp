// The peak memory of a ranking of 1,000,000 records of one lesson: RankSeiseki beside its floor
// (one UPDATE … FROM (SELECT … RANK() OVER …) statement), each in a process of its own, so that
// each side's peak is its own. The process is this program started again with
// POLDENA_RANK_MEMORY_PROBE naming the side and the grade file; it runs only RankMemoryProbe,
// which ranks the file and writes its peak resident memory:
//
//     peak_kib 123456 start_kib 45678
//
// Both processes are alike up to the ranking (the same program, application and libraries), so
// their peaks differ by what the ranking took; a second line compares what each took beyond what
// it held when the ranking began. Each side ranks its own copy of one file with no
// ranks; after each pair both copies must hold the same ranks.
#include "BenchSupport.h"

#include "common/AppState.h"
#include "common/GradeRanking.h"
#include "engine/Database.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

const char *const kProbeVariable = "POLDENA_RANK_MEMORY_PROBE";
constexpr short kLesson = 25;
constexpr int kRecords = 1000000;

// In the probe process: "program:<file>" or "floor:<file>".
void RankMemoryProbe(benchmark::State &state)
{
    for (auto _ : state) {
    }
    const QString probe = qEnvironmentVariable(kProbeVariable);
    const QString side = probe.section(QLatin1Char(':'), 0, 0);
    const QString file = probe.section(QLatin1Char(':'), 1);
    const double start = peakResidentKib();
    bool ranked = true;
    if (side == QLatin1String("program")) {
        platform::MessageBox::Recorder boxes; // nothing may wait for an answer
        common::appState().setGradeDb(engine::Database::open(file));
        ranked = common::RankSeiseki(kLesson) && boxes.texts().isEmpty();
    } else {
        sqlite3 *db = openDirect(file);
        rankPlainly(db, kLesson);
        sqlite3_close(db);
    }
    if (ranked)
        std::printf("peak_kib %.0f start_kib %.0f\n", peakResidentKib(), start);
    std::fflush(stdout);
    std::_Exit(0);
}

struct Peak
{
    double peakKib = 0;
    double startKib = 0;
};

// Ranks `file` in a process of its own; no peak when the process failed.
std::optional<Peak> rankInOwnProcess(const char *side, const QString &file)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kProbeVariable), QString::fromLatin1(side) + QLatin1Char(':') + file);
    probe.setProcessEnvironment(environment);
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--benchmark_filter=^RankMemoryProbe/")});
    if (!probe.waitForFinished(600000))
        return std::nullopt;
    const QRegularExpressionMatch line = QRegularExpression(QStringLiteral("peak_kib (\\d+) start_kib (\\d+)"))
                                             .match(QString::fromLatin1(probe.readAllStandardOutput()));
    if (!line.hasMatch())
        return std::nullopt;
    return Peak{line.captured(1).toDouble(), line.captured(2).toDouble()};
}

void RankMemoryBesideFloor(benchmark::State &state)
{
    const BenchDatabaseFile unranked(gradeRecordsSql(kRecords, kLesson));
    QTemporaryDir copies;
    const QString programFile = copies.filePath(QStringLiteral("program.dat"));
    const QString floorFile = copies.filePath(QStringLiteral("floor.dat"));
    {
        sqlite3 *direct = openDirect(unranked.path());
        const bool same = requireSameSettings(state, direct, unranked.path());
        sqlite3_close(direct);
        if (!same)
            return;
    }
    double programGrowth = 0, floorGrowth = 0;
    {
        PairedRatio ratio(state, "rank_memory_" + std::to_string(kRecords), 1.5);
        // What each process took beyond what it held before the ranking: the start-up both share
        // left out.
        PairedRatio growth(state, "rank_memory_growth_" + std::to_string(kRecords), 1.5);
        for (auto _ : state) {
            for (const QString &copy : {programFile, floorFile}) {
                QFile::remove(copy);
                QFile::copy(unranked.path(), copy);
            }
            std::optional<Peak> program, floor;
            if (ratio.pairs() % 2 == 0) {
                program = rankInOwnProcess("program", programFile);
                floor = rankInOwnProcess("floor", floorFile);
            } else {
                floor = rankInOwnProcess("floor", floorFile);
                program = rankInOwnProcess("program", programFile);
            }
            if (!program || !floor) {
                state.SkipWithError("a ranking process failed");
                break;
            }
            sqlite3 *programDb = openDirect(programFile);
            sqlite3 *floorDb = openDirect(floorFile);
            const std::vector<int> programRanks = storedRanks(programDb);
            const bool same = programRanks == storedRanks(floorDb) && programRanks.size() == size_t(kRecords)
                              && programRanks.front() > 0;
            sqlite3_close(programDb);
            sqlite3_close(floorDb);
            if (!same) {
                state.SkipWithError("the two sides stored different ranks");
                break;
            }
            ratio.addAmounts(program->peakKib, floor->peakKib);
            growth.addAmounts(program->peakKib - program->startKib, floor->peakKib - floor->startKib);
            programGrowth = std::max(programGrowth, program->peakKib - program->startKib);
            floorGrowth = std::max(floorGrowth, floor->peakKib - floor->startKib);
        }
    }
    state.counters["program_growth_kib"] = programGrowth;
    state.counters["floor_growth_kib"] = floorGrowth;
}

const bool g_registered = [] {
    if (std::getenv(kProbeVariable))
        benchmark::RegisterBenchmark("RankMemoryProbe", RankMemoryProbe)->Iterations(1);
    else
        benchmark::RegisterBenchmark("RankMemoryBesideFloor", RankMemoryBesideFloor)
            ->Iterations(PairedRatio::kLeastPairs)
            ->Unit(benchmark::kSecond);
    return true;
}();

} // namespace
