// The grade routines beside the same work done plainly, at the sizes a teacher meets (1,000,
// 10,000 and 100,000 records of one lesson):
// - ranking: RankSeiseki beside one UPDATE … FROM (SELECT … RANK() OVER …) statement that
//   writes the same competition ranks in one transaction;
// - saving one grade record beside one INSERT with its own commit.
// Each side works on its own copy of the same grade file, with the same SQLite settings.
#include "BenchSupport.h"

#include "common/AppState.h"
#include "common/GradeSaving.h"
#include "common/GradeRanking.h"
#include "engine/Database.h"
#include "platform/MessageBox.h"

#include <QDate>

#include <sqlite3.h>

#include <algorithm>

namespace {

constexpr short kLesson = 25;

// The routines report by message boxes; here they are recorded, and any but the expected
// completion message stops the benchmark.
bool requireOnly(benchmark::State &state, const platform::MessageBox::Recorder &boxes, const QString &expected)
{
    for (const QString &text : boxes.texts()) {
        if (text != expected) {
            state.SkipWithError(text.toUtf8().constData());
            return false;
        }
    }
    return true;
}

// The grade file, opened as the program opens it, for as long as the benchmark runs.
class OpenGradeFile
{
public:
    explicit OpenGradeFile(const QString &path) { common::appState().setGradeDb(engine::Database::open(path)); }
    ~OpenGradeFile() { common::appState().setGradeDb(nullptr); }
};

// Iterations: at least the pairs a ratio needs, more where a run is short.
int pairsFor(int records)
{
    return records <= 1000 ? 20 : records <= 10000 ? 10 : PairedRatio::kLeastPairs;
}

// --- ranking ----------------------------------------------------------------------------------

// Fails the benchmark unless both files hold the same ranks.
bool requireSameRanks(benchmark::State &state, sqlite3 *program, sqlite3 *floor)
{
    if (storedRanks(program) == storedRanks(floor))
        return true;
    state.SkipWithError("the two sides stored different ranks");
    return false;
}

// The scores of a ranking's records and what its lines are called after "rank_".
struct RankedScores
{
    ScoreSpread spread;
    const char *lineInfix;
};
constexpr RankedScores kEvenScores{ScoreSpread::Even, ""};
constexpr RankedScores kTiedScores[] = {{ScoreSpread::MostlyTied, "tied_"}, {ScoreSpread::AllTied, "all_equal_"}};

// Ranking range(0) records from scratch (`fromScratch`: the ranks taken away before each pair, as
// the first ranking after many savings finds them), or again with every rank already right.
void compareRanking(benchmark::State &state, bool fromScratch, const RankedScores &scores)
{
    const int records = int(state.range(0));
    const BenchDatabaseFile programFile(gradeRecordsSql(records, kLesson, scores.spread));
    const BenchDatabaseFile directFile(gradeRecordsSql(records, kLesson, scores.spread));
    OpenGradeFile open(programFile.path());
    sqlite3 *direct = openDirect(directFile.path());
    if (!requireSameSettings(state, direct, directFile.path()))
        return;
    // Each side's ranks are taken away through a connection of its own, as other copies saving
    // would change the file: neither side finds its page cache current.
    sqlite3 *programSide = openDirect(programFile.path());
    sqlite3 *directSide = openDirect(directFile.path());
    auto clearRanks = [](sqlite3 *db) {
        sqlite3_exec(db, "UPDATE \"T_成績記録\" SET \"順位\" = NULL", nullptr, nullptr, nullptr);
    };
    platform::MessageBox::Recorder boxes;
    if (!fromScratch) {
        common::RankSeiseki(kLesson);
        rankPlainly(direct, kLesson);
    }
    {
        // A long grade file's ranking from scratch is held to the closer goal.
        const double goal = fromScratch && records >= 100000 ? 1.25 : 1.5;
        PairedRatio ratio(state, (fromScratch ? "rank_" : "rerank_unchanged_") + std::string(scores.lineInfix)
                                     + std::to_string(records), goal);
        for (auto _ : state) {
            if (fromScratch) {
                clearRanks(programSide);
                clearRanks(directSide);
            }
            ratio.timePair([] { common::RankSeiseki(kLesson); }, [direct] { rankPlainly(direct, kLesson); });
            if (!requireSameRanks(state, programSide, direct))
                break;
        }
        requireOnly(state, boxes, QString());
    }
    sqlite3_close(programSide);
    sqlite3_close(directSide);
    sqlite3_close(direct);
}

// Scores 0 to 100 alike: from scratch (range(1) = 1) or again with every rank already right (0).
void RankSeisekiBesideRankStatement(benchmark::State &state)
{
    compareRanking(state, state.range(1) != 0, kEvenScores);
}

// From scratch where most scores (range(1) = 0), or all of them (1), are equal.
void RankSeisekiTiedBesideRankStatement(benchmark::State &state)
{
    compareRanking(state, true, kTiedScores[state.range(1)]);
}

// The tied scores at 100,000 records and at 1,000,000, held to the closer goal.
const bool g_tiedRankingRegistered = [] {
    for (int tied : {0, 1}) {
        for (int records : {100000, 1000000}) {
            benchmark::RegisterBenchmark("RankSeisekiTiedBesideRankStatement", RankSeisekiTiedBesideRankStatement)
                ->Args({records, tied})
                ->UseManualTime()
                ->Iterations(records == 100000 ? 9 : PairedRatio::kLeastPairs)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();
// --- saving -----------------------------------------------------------------------------------

// Saving into a grade file of a school after some years: 100,000 records.
void SaveSeisekiBesideInsert(benchmark::State &state)
{
    constexpr int kRecordsBefore = 100000;
    const BenchDatabaseFile programFile(gradeRecordsSql(kRecordsBefore, kLesson));
    const BenchDatabaseFile directFile(gradeRecordsSql(kRecordsBefore, kLesson));
    OpenGradeFile open(programFile.path());
    sqlite3 *direct = openDirect(directFile.path());
    if (!requireSameSettings(state, direct, directFile.path()))
        return;
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(direct,
                       "INSERT INTO \"T_成績記録\" (\"ProNo\", \"年\", \"組\", \"番\", \"氏名\", \"得点\", \"日付\", "
                       "\"時間\", \"ﾃｰﾌﾞﾙ名\") VALUES (25, 1, 2, 3, '山田　花子', 80, ?, '10分', "
                       "'結晶の種類と性質')",
                       -1, &insert, nullptr);
    const common::PlayerEntry player{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("山田　花子")};
    platform::MessageBox::Recorder boxes;
    {
        PairedRatio ratio(state, "save_grade", 1.5);
        for (auto _ : state) {
            ratio.timePair([&] { common::SaveSeiseki(player, 80, kLesson, QStringLiteral("結晶の種類と性質")); },
                           [&] {
                               // The day of the saving, as the grade file stores a date.
                               const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toUtf8();
                               sqlite3_bind_text(insert, 1, today.constData(), int(today.size()), SQLITE_TRANSIENT);
                               sqlite3_step(insert);
                               sqlite3_reset(insert);
                           });
        }
        // Both files hold the same records, the saved ones with the day each was saved, but for
        // the minutes, which follow the clock.
        const char *const saved = "\"ProNo\", \"年\", \"組\", \"番\", \"氏名\", \"得点\", \"順位\", \"日付\", \"ﾃｰﾌﾞﾙ名\"";
        if (requireOnly(state, boxes, QStringLiteral("成績の保存が完了しました。"))
            && storedGradeRows(programFile.path(), saved) != storedGradeRows(direct, saved))
            state.SkipWithError("the two sides saved different records");
    }
    sqlite3_finalize(insert);
    sqlite3_close(direct);
}

const bool g_registered = [] {
    // A ranking is short at every size: nine pairs at least, so that the median stands.
    const auto rankPairsFor = [](int records) { return std::max(pairsFor(records), 9); };
    for (int records : {1000, 10000, 100000}) {
        benchmark::RegisterBenchmark("RankSeisekiBesideRankStatement", RankSeisekiBesideRankStatement)
            ->Args({records, 1})
            ->UseManualTime()
            ->Iterations(rankPairsFor(records))
            ->Unit(benchmark::kMillisecond);
    }
    // A grade file that has outgrown the page cache many times over: the fewest pairs a ratio takes.
    benchmark::RegisterBenchmark("RankSeisekiBesideRankStatement", RankSeisekiBesideRankStatement)
        ->Args({1000000, 1})
        ->UseManualTime()
        ->Iterations(PairedRatio::kLeastPairs)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RankSeisekiAgainBesideRankStatement", RankSeisekiBesideRankStatement)
        ->Args({100000, 0})
        ->UseManualTime()
        ->Iterations(rankPairsFor(100000))
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

BENCHMARK(SaveSeisekiBesideInsert)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
