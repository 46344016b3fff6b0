// The molecular-structure lesson: making a set (one molecule drawn and read from the program's
// question rows, and shown in the window) beside the same row read directly through the sqlite3 C
// API; and a cell of each picture strip shown in the picture box, the first time (drawn) and later
// (handed out again).
#include "BenchSupport.h"
#include "OpenLessonWindow.h"

#include "lessons/FrmPro4.h"

#include <QFile>
#include <QPushButton>

#include <sqlite3.h>


namespace {

constexpr int kMolecules = 27;

QString sourceSql(const char *file)
{
    QFile source(QStringLiteral(POLDENA_SOURCE_DIR "/data/question/") + QLatin1String(file));
    source.open(QIODevice::ReadOnly);
    return QString::fromUtf8(source.readAll());
}

const BenchDatabaseFile &moleculesFile()
{
    static BenchDatabaseFile file(sourceSql("00_schema.sql") + sourceSql("60_molecules.sql"), QStringLiteral("qkdmupo.pro"));
    return file;
}

// The lesson window open on the question file (Yes to the question before a set).
class OpenMoleculesWindow : public OpenLessonWindow<FrmPro4>
{
public:
    OpenMoleculesWindow() : OpenLessonWindow(moleculesFile().path()) {}
    // Clicks a picture button and paints the picture box at once, as the next frame would.
    void show(const char *button)
    {
        window().findChild<QPushButton *>(QLatin1String(button))->click();
        window().findChild<QWidget *>(QStringLiteral("Pict1"))->repaint();
    }
};

double g_makeSet = 0;
double g_direct = 0;

void MoleculesMakeSet(benchmark::State &state)
{
    OpenMoleculesWindow open;
    g_makeSet = timedPerIteration(state, [&] {
        open.window().makeSet();
        open.boxes().clear();
    });
}

void DirectReadOneMolecule(benchmark::State &state)
{
    sqlite3 *db = openDirect(moleculesFile().path());
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT \"分子名\", \"分子式\", \"共有電子対\", \"非共有電子対\", \"価標数\", \"単結合\", "
                       "\"二重結合\", \"三重結合\", \"極性\", \"立体構造\", \"ｲﾒｰｼﾞNo\", \"ｲﾒｰｼﾞNo2\" "
                       "FROM \"分子の構造\" WHERE \"問題No\" = ?",
                       -1, &statement, nullptr);
    int n = 0;
    g_direct = timedPerIteration(state, [&] {
        n = n % kMolecules + 1;
        sqlite3_bind_int(statement, 1, n);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column : {0, 1, 8, 9})
                benchmark::DoNotOptimize(
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column))));
            for (int column : {2, 3, 4, 5, 6, 7, 10, 11})
                benchmark::DoNotOptimize(sqlite3_column_int(statement, column));
        }
        sqlite3_reset(statement);
    });
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// A cell shown the first time the window's strip hands it out: a window of its own each time.
void MoleculeCellShownFirstTime(benchmark::State &state, const char *button)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            OpenMoleculesWindow open;
            open.window().makeSet();
            state.ResumeTiming();
            open.show(button);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

// Cells shown again: the two buttons in turn (two cells an iteration), each cell handed out before.
void MoleculeCellsShownLater(benchmark::State &state)
{
    OpenMoleculesWindow open;
    open.window().makeSet();
    open.show("Cmd3");
    open.show("Cmd4");
    for (auto _ : state) {
        open.show("Cmd3");
        open.show("Cmd4");
    }
}

void MoleculesRatio(benchmark::State &state)
{
    for (auto _ : state) {
    }
    reportRatio(state, "make_set_ratio", "molecules: make a set of one", g_makeSet, g_direct);
}

} // namespace

BENCHMARK(MoleculesMakeSet);
BENCHMARK(DirectReadOneMolecule);
BENCHMARK(MoleculesRatio)->Iterations(1);
BENCHMARK_CAPTURE(MoleculeCellShownFirstTime, electron_dot, "Cmd3")->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoleculeCellShownFirstTime, ball_and_stick, "Cmd4")->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(MoleculeCellsShownLater)->Unit(benchmark::kMillisecond);
