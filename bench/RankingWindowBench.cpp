// The ranking window on a grade file of 100,000 records of one lesson, ranked again before each
// showing as the ranking item does: the time from storing the ranking query (what the ranking
// item does once the ranks are written) to the window painted with its best twenty (about a
// thousand records share the best score); the counter taken_kib gives the resident memory it took
// while shown.
#include "BenchSupport.h"

#include "common/AppState.h"
#include "common/GradeRanking.h"
#include "engine/Database.h"
#include "platform/MessageBox.h"
#include "gradewindows/Ranking.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTableView>

#include <sqlite3.h>

#include <algorithm>

namespace {

constexpr short kLesson = 25;

void RankingWindowShown(benchmark::State &state)
{
    const int records = int(state.range(0));
    const BenchDatabaseFile file(gradeRecordsSql(records, kLesson), QStringLiteral("seiseki.dat"));
    common::AppState &app = common::appState();
    app.GradeDbPath = file.path();
    app.setGradeDb(engine::Database::open(file.path()));
    platform::MessageBox::Recorder boxes;
    common::RankSeiseki(kLesson);

    double taken = 0;
    auto showAndClose = [&](double *shownSeconds) {
        const double before = residentKib();
        const auto start = std::chrono::steady_clock::now();
        common::MakeRankingQuery(kLesson);
        auto *window = new gradewindows::Ranking;
        window->show();
        paintNow(window);
        if (shownSeconds)
            *shownSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        taken = std::max(taken, residentKib() - before);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    showAndClose(nullptr); // what any first window loads (fonts, styles) is not the ranking window's

    {
        MeasuredTime shown(state, "ranking_window_" + std::to_string(records), 100);
        for (auto _ : state) {
            common::RankSeiseki(kLesson); // as the ranking item does before it shows the window
            double seconds = 0;
            showAndClose(&seconds);
            shown.add(seconds);
        }
        if (!boxes.texts().isEmpty())
            state.SkipWithError(boxes.texts().first().toUtf8().constData());
    }
    state.counters["taken_kib"] = taken;
    app.reset();
}

// The texts of a grid's rows, to check that both sides showed the same.
QStringList shownRows(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 6; ++column) // 順位 to 得点
            cells.append(model.index(row, column).data().toString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    rows.sort();
    return rows;
}

// The floor of the ranking item: the changed ranks written by one statement, then the best
// twenty read by the same SELECT into a table view, shown and painted.
void showPlainly(sqlite3 *db, QTableView &view, QStandardItemModel &model)
{
    rankPlainly(db, kLesson);
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT \"順位\", \"年\", \"組\", \"番\", \"氏名\", \"得点\", \"時間\", \"日付\", "
                       "\"ﾃｰﾌﾞﾙ名\" FROM \"T_成績記録\" WHERE \"順位\" <= 20 AND \"ProNo\" = 25 ORDER BY \"順位\"",
                       -1, &select, nullptr);
    model.clear();
    while (sqlite3_step(select) == SQLITE_ROW) {
        QList<QStandardItem *> row;
        for (int column = 0; column < 9; ++column)
            row.append(new QStandardItem(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(select, column)))));
        model.appendRow(row);
    }
    sqlite3_finalize(select);
    view.setModel(&model);
    view.show();
    paintNow(&view);
}

// What the ranking item does, from the click to the painted window (ranking, query, window),
// beside its floor, with the ranks right from the ranking before.
void RankingItemBesideFloor(benchmark::State &state)
{
    const int records = int(state.range(0));
    const BenchDatabaseFile file(gradeRecordsSql(records, kLesson), QStringLiteral("seiseki.dat"));
    const BenchDatabaseFile directFile(gradeRecordsSql(records, kLesson));
    common::AppState &app = common::appState();
    app.GradeDbPath = file.path();
    app.setGradeDb(engine::Database::open(file.path()));
    sqlite3 *direct = openDirect(directFile.path());
    if (!requireSameSettings(state, direct, directFile.path()))
        return;
    platform::MessageBox::Recorder boxes;
    QTableView view;
    QStandardItemModel model;
    QStringList programRows;
    const auto programSide = [&] {
        common::RankSeiseki(kLesson);
        common::MakeRankingQuery(kLesson);
        auto *window = new gradewindows::Ranking;
        window->show();
        paintNow(window);
        programRows = shownRows(*window->findChild<QTableView *>(QStringLiteral("DBGrid1"))->model());
        return window;
    };
    const auto close = [](gradewindows::Ranking *window) {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    close(programSide()); // what any first window loads (fonts, styles) is not the ranking item's
    showPlainly(direct, view, model);
    {
        PairedRatio ratio(state, "ranking_item_" + std::to_string(records), 1.5);
        for (auto _ : state) {
            gradewindows::Ranking *window = nullptr;
            ratio.timePair([&] { window = programSide(); }, [&] { showPlainly(direct, view, model); });
            close(window);
            if (programRows != shownRows(model) || programRows.isEmpty()) {
                state.SkipWithError("the two sides showed different rows");
                break;
            }
        }
        if (!boxes.texts().isEmpty())
            state.SkipWithError(boxes.texts().first().toUtf8().constData());
    }
    sqlite3_close(direct);
    app.reset();
}

} // namespace

BENCHMARK(RankingItemBesideFloor)->Arg(100000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(RankingWindowShown)->Arg(100000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
