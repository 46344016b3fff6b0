// The grade routines: ranking a lesson of 100,000 records beside one SQL statement that
// computes the same competition ranks (a RANK() window) and writes them in one transaction;
// saving one grade record beside a direct insert; printing 501 records into a PDF file.
#include "BenchSupport.h"

#include "common/AppState.h"
#include "common/GradePrinting.h"
#include "common/GradeSaving.h"
#include "common/Ranking.h"
#include "engine/Database.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int kRankedRecords = 100000;
constexpr int kPrintedRecords = 501;
constexpr short kLesson = 25;

// A lesson's records, made in one statement. 順位 is a 16-bit field, so the scores keep every
// rank at 32,767 or below: a third of the records score 1 to 100, the rest 0.
QString gradeFileSql(int records)
{
    return gradeSchemaSql()
           + QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "INSERT INTO \"T_成績記録\" (\"ProNo\", \"年\", \"組\", \"番\", \"氏名\", \"得点\", "
                            "\"時間\", \"日付\", \"ﾃｰﾌﾞﾙ名\") "
                            "SELECT %2, 1 + i % 3, 1 + i % 8, 1 + i % 40, '生徒' || i, "
                            "CASE WHEN i % 100 < 32 THEN (i * 7919) % 100 + 1 ELSE 0 END, "
                            "(i % 60) || '分', '2026-12-14', '結晶の種類と性質' FROM n;")
                 .arg(records)
                 .arg(kLesson);
}

const char *const kRankStatement =
    "UPDATE \"T_成績記録\" SET \"順位\" = ranked.rank FROM "
    "(SELECT rowid AS id, RANK() OVER (ORDER BY \"得点\" DESC) AS rank FROM \"T_成績記録\" "
    "WHERE \"ProNo\" = 25) AS ranked WHERE \"T_成績記録\".rowid = ranked.id";

double g_rankRoutine = 0;
double g_rankStatement = 0;
double g_saveRoutine = 0;
double g_saveDirect = 0;

// The routines report by message boxes; here they are recorded, and any but the expected
// completion message stops the benchmark.
void requireNoFailure(benchmark::State &state, const platform::MessageBox::Recorder &boxes, const QString &success)
{
    for (const QString &text : boxes.texts()) {
        if (text != success) {
            state.SkipWithError(text.toUtf8().constData());
            return;
        }
    }
}

void RankSeisekiOf100000(benchmark::State &state)
{
    BenchDatabaseFile file(gradeFileSql(kRankedRecords));
    appState().setGradeDb(engine::Database::open(file.path()));
    platform::MessageBox::Recorder boxes;
    g_rankRoutine = timedPerIteration(state, [] { RankSeiseki(kLesson); });
    requireNoFailure(state, boxes, QString());
    appState().setGradeDb(nullptr);
}

void RankStatementOf100000(benchmark::State &state)
{
    BenchDatabaseFile file(gradeFileSql(kRankedRecords));
    sqlite3 *db = openDirect(file.path());
    g_rankStatement = timedPerIteration(state, [db] {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_exec(db, kRankStatement, nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    });
    sqlite3_close(db);
}

void SaveSeisekiAppend(benchmark::State &state)
{
    BenchDatabaseFile file(gradeSchemaSql());
    appState().setGradeDb(engine::Database::open(file.path()));
    const PlayerEntry player{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("山田　花子")};
    platform::MessageBox::Recorder boxes;
    g_saveRoutine = timedPerIteration(
        state, [&] { SaveSeiseki(player, QStringLiteral("80"), kLesson, QStringLiteral("結晶の種類と性質")); });
    requireNoFailure(state, boxes, QStringLiteral("成績の保存が完了しました。"));
    appState().setGradeDb(nullptr);
}

void DirectGradeInsert(benchmark::State &state)
{
    g_saveDirect = timeDirectGradeInsert(state);
}

void PrintSeisekiPagesOf501(benchmark::State &state)
{
    BenchDatabaseFile file(gradeFileSql(kPrintedRecords));
    appState().setGradeDb(engine::Database::open(file.path()));
    platform::MessageBox::Recorder boxes;
    RankSeiseki(kLesson);
    MakePrintQuery(kLesson);
    platform::Printer::instance().printToPdfFile(file.path() + QStringLiteral(".pdf"));
    platform::Printer::instance().setPaperSizeCode(9);
    boxes.clear();
    timedPerIteration(state, [] { PrintSeisekiPages(); });
    requireNoFailure(state, boxes, QStringLiteral("成績の印刷が終了しました。"));
    appState().setGradeDb(nullptr);
}

void GradeRatios(benchmark::State &state)
{
    for (auto _ : state) {
    }
    reportRatio(state, "rank_ratio", "rank 100,000 grade records: RankSeiseki over one RANK() statement", g_rankRoutine, g_rankStatement);
    reportRatio(state, "save_ratio", "save one grade record: SaveSeiseki over one INSERT", g_saveRoutine, g_saveDirect);
}

} // namespace

BENCHMARK(RankSeisekiOf100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(RankStatementOf100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveSeisekiAppend)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(DirectGradeInsert)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrintSeisekiPagesOf501)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(GradeRatios)->Iterations(1);
