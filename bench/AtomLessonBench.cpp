// The atomic-structure lesson: making a set (one atom drawn and read from a 1,000-row table
// through the window's data-source control, and shown in the window with its Bohr model back to
// the bare nucleus) beside the same row read directly through the sqlite3 C API.
#include "BenchSupport.h"

#include "common/AppState.h"
#include "common/QuestionDraw.h"
#include "lessons/FrmPro1.h"
#include "platform/MessageBox.h"

#include <QFile>
#include <QWidget>

#include <sqlite3.h>

namespace {

constexpr int kAtoms = 1000;

QString atomsFileSql()
{
    QFile schema(QStringLiteral(POLDENA_SOURCE_DIR "/data/question/00_schema.sql"));
    schema.open(QIODevice::ReadOnly);
    QString sql = QString::fromUtf8(schema.readAll()) + QStringLiteral("BEGIN;");
    for (int n = 1; n <= kAtoms; ++n)
        sql += QStringLiteral("INSERT INTO \"原子の構造\" VALUES (%1, 'Ｎａ', 11, 23, 'ナトリウム', 2, 8, 1, 0, 1);").arg(n);
    return sql + QStringLiteral("COMMIT;");
}

const BenchDatabaseFile &atomsFile()
{
    static BenchDatabaseFile file(atomsFileSql(), QStringLiteral("qkdmupo.pro"));
    return file;
}

double g_makeSet = 0;
double g_direct = 0;

void AtomsMakeSet(benchmark::State &state)
{
    appState().reset();
    appState().NewLine = QStringLiteral("\r\n");
    appState().QuestionDbPath = atomsFile().path();
    drawState().clear();
    platform::MessageBox::Recorder boxes; // every question before a set answered Yes
    auto *window = new FrmPro1;
    window->load();
    window->show();
    QWidget *picture = window->findChild<QWidget *>(QStringLiteral("Picture1"));
    g_makeSet = timedPerIteration(state, [&] {
        window->makeSet();
        picture->repaint();
        boxes.clear();
    });
    delete window; // not closed: the main window would come back
    appState().reset();
}

void DirectReadOneAtom(benchmark::State &state)
{
    sqlite3 *db = openDirect(atomsFile().path());
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT \"元素記号\", \"原子番号\", \"質量数\", \"元素\", \"Ｋ殻\", \"Ｌ殻\", \"Ｍ殻\", \"Ｎ殻\", "
                       "\"価電子\" FROM \"原子の構造\" WHERE \"問題No\" = ?",
                       -1, &statement, nullptr);
    int n = 0;
    g_direct = timedPerIteration(state, [&] {
        n = n % kAtoms + 1;
        sqlite3_bind_int(statement, 1, n);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column : {0, 3})
                benchmark::DoNotOptimize(
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column))));
            for (int column : {1, 2, 4, 5, 6, 7, 8})
                benchmark::DoNotOptimize(sqlite3_column_int(statement, column));
        }
        sqlite3_reset(statement);
    });
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

void AtomsRatio(benchmark::State &state)
{
    for (auto _ : state) {
    }
    reportRatio(state, "make_set_ratio", "atomic structure: make a set of one atom", g_makeSet, g_direct);
}

} // namespace

BENCHMARK(AtomsMakeSet);
BENCHMARK(DirectReadOneAtom);
BENCHMARK(AtomsRatio)->Iterations(1);
