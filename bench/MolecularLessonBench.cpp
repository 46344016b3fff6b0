// The molecular-structure lesson: making a set (one molecule drawn and read from a 1,000-row
// table, and shown in the window) beside the same set made plainly; and a cell of each picture
// strip shown in the picture box, the first time (drawn) and later (handed out again).
#include "MakeSetComparison.h"

#include "lessons/FrmPro4.h"

#include <QFile>
#include <QPushButton>

namespace {

constexpr int kMolecules = 27;
constexpr int kRows = 1000;

QString sourceSql(const char *file)
{
    QFile source(QStringLiteral(POLDENA_SOURCE_DIR "/data/question/") + QLatin1String(file));
    source.open(QIODevice::ReadOnly);
    return QString::fromUtf8(source.readAll());
}

// The program's molecules, repeated until the table has 1,000 rows.
const BenchDatabaseFile &moleculesFile()
{
    static BenchDatabaseFile file(sourceSql("00_schema.sql") + sourceSql("60_molecules.sql")
                                      + QStringLiteral("WITH RECURSIVE more(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM more "
                                                       "WHERE k < %1) INSERT INTO \"分子の構造\" SELECT \"問題No\" + %2 * k, "
                                                       "\"分子名\", \"分子式\", \"共有電子対\", \"非共有電子対\", \"価標数\", "
                                                       "\"単結合\", \"二重結合\", \"三重結合\", \"極性\", \"立体構造\", "
                                                       "\"ｲﾒｰｼﾞNo\", \"ｲﾒｰｼﾞNo2\" FROM \"分子の構造\", more "
                                                       "WHERE \"問題No\" <= %2 AND \"問題No\" + %2 * k <= %3;")
                                            .arg(kRows / kMolecules)
                                            .arg(kMolecules)
                                            .arg(kRows),
                                  QStringLiteral("qkdmupo.pro"));
    return file;
}

// The lesson window open on the question file (Yes to the question before a set).
class OpenMoleculesWindow : public OpenLessonWindow<lessons::FrmPro4>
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

// A set of one molecule beside the plain one: the row counted and read raw, the molecule's
// sentence shown and the picture buttons enabled.
void MoleculesMakeSet(benchmark::State &state)
{
    OpenMoleculesWindow open;
    RawQuestionReads raw(state, moleculesFile().path(), "分子の構造",
                         "\"分子名\", \"分子式\", \"共有電子対\", \"非共有電子対\", \"価標数\", \"単結合\", "
                         "\"二重結合\", \"三重結合\", \"極性\", \"立体構造\", \"ｲﾒｰｼﾞNo\", \"ｲﾒｰｼﾞNo2\"");
    if (!raw.ready())
        return;
    QLabel *sentence = open.window().findChild<QLabel *>(QStringLiteral("Aname"));
    QWidget *pictureButtons[] = {open.window().findChild<QWidget *>(QStringLiteral("Cmd3")),
                                 open.window().findChild<QWidget *>(QStringLiteral("Cmd4"))};
    compareMakeSet(state, open, "molecules", [&] {
        const QStringList row = raw.row(drawAtRandom(raw.count()));
        sentence->setText(row.at(0) + QStringLiteral("分子について、次の各問いに答えよ。"));
        for (QWidget *button : pictureButtons)
            button->setEnabled(true);
    });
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

} // namespace

BENCHMARK(MoleculesMakeSet)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MoleculeCellShownFirstTime, electron_dot, "Cmd3")->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoleculeCellShownFirstTime, ball_and_stick, "Cmd4")->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(MoleculeCellsShownLater)->Unit(benchmark::kMillisecond);
