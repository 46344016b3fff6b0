// The ranking window on a grade file of 100,000 records of one lesson, ranked again before each
// showing as the ranking item does: the time from storing the ranking query (what the ranking
// item does once the ranks are written) to the window painted with its best twenty (about a
// thousand records share the best score), and the memory that stays taken once the window has
// closed (the counter taken_kib: what it took while shown).
#include "BenchSupport.h"

#include "common/AppState.h"
#include "common/Ranking.h"
#include "engine/Database.h"
#include "platform/MessageBox.h"
#include "gradewindows/Ranking.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr short kLesson = 25;

void RankingWindowShown(benchmark::State &state)
{
    const int records = int(state.range(0));
    const BenchDatabaseFile file(gradeRecordsSql(records, kLesson), QStringLiteral("seiseki.dat"));
    AppState &app = appState();
    app.GradeDbPath = file.path();
    app.setGradeDb(engine::Database::open(file.path()));
    platform::MessageBox::Recorder boxes;
    RankSeiseki(kLesson);

    double taken = 0;
    auto showAndClose = [&](double *shownSeconds) {
        const double before = residentKib();
        const auto start = std::chrono::steady_clock::now();
        MakeRankingQuery(kLesson);
        auto *window = new Ranking;
        window->show();
        paintNow(window);
        if (shownSeconds)
            *shownSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        taken = std::max(taken, residentKib() - before);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    showAndClose(nullptr); // what any first window loads (fonts, styles) is not the ranking window's

    std::vector<double> kept;
    {
        MeasuredTime shown(state, "ranking_window_" + std::to_string(records), 100);
        for (auto _ : state) {
            RankSeiseki(kLesson); // as the ranking item does before it shows the window
            const double before = residentKib();
            double seconds = 0;
            showAndClose(&seconds);
            shown.add(seconds);
            kept.push_back(residentKib() - before);
        }
        if (!boxes.texts().isEmpty())
            state.SkipWithError(boxes.texts().first().toUtf8().constData());
    }
    state.counters["taken_kib"] = taken;
    reportMemory(state, "ranking_window_" + std::to_string(records) + "_kept_after_closing", kept, 1024);
    app.reset();
}

} // namespace

BENCHMARK(RankingWindowShown)->Arg(100000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
