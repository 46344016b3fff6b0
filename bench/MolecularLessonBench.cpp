// The molecular-structure lesson: making a set (one molecule drawn and read from a table of 1,000
// rows, or of 10,000 with gaps in its row ids, and shown in the window) beside the same set made plainly; and a cell of each picture
// strip shown in the picture box, the first time (drawn) and later (handed out again).
#include "MakeSetComparison.h"

#include "lessons/FrmPro4.h"

#include <QFile>
#include <QPushButton>

namespace {

constexpr int kMolecules = 27;
const char *const kTable = "分子の構造";

QString sourceSql(const char *file)
{
    QFile source(QStringLiteral(POLDENA_SOURCE_DIR "/data/question/") + QLatin1String(file));
    source.open(QIODevice::ReadOnly);
    return QString::fromUtf8(source.readAll());
}

// The program's molecules, repeated until the table has its rows.
QuestionFiles &moleculesFiles()
{
    static QuestionFiles files([](const QuestionTableSize &size) {
        return sourceSql("00_schema.sql") + sourceSql("60_molecules.sql")
                                      + QStringLiteral("WITH RECURSIVE more(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM more "
                                                       "WHERE k < %1) INSERT INTO \"分子の構造\" SELECT \"問題No\" + %2 * k, "
                                                       "\"分子名\", \"分子式\", \"共有電子対\", \"非共有電子対\", \"価標数\", "
                                                       "\"単結合\", \"二重結合\", \"三重結合\", \"極性\", \"立体構造\", "
                                                       "\"ｲﾒｰｼﾞNo\", \"ｲﾒｰｼﾞNo2\" FROM \"分子の構造\", more "
                                                       "WHERE \"問題No\" <= %2 AND \"問題No\" + %2 * k <= %3;")
                                            .arg(size.rows / kMolecules)
                                            .arg(kMolecules)
                                            .arg(size.rows)
               + (size.rowIdGaps ? rowIdGapsSql(kTable) : QString());
    });
    return files;
}

// The lesson window open on the question file (Yes to the question before a set).
class OpenMoleculesWindow : public OpenLessonWindow<lessons::FrmPro4>
{
public:
    explicit OpenMoleculesWindow(const QString &file) : OpenLessonWindow(file) {}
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
    const QString file = moleculesFiles().at(state).path();
    OpenMoleculesWindow open(file);
    RawQuestionReads raw(state, file, kTable,
                         "\"分子名\", \"分子式\", \"共有電子対\", \"非共有電子対\", \"価標数\", \"単結合\", "
                         "\"二重結合\", \"三重結合\", \"極性\", \"立体構造\", \"ｲﾒｰｼﾞNo\", \"ｲﾒｰｼﾞNo2\"");
    if (!raw.ready())
        return;
    QLabel *sentence = open.window().findChild<QLabel *>(QStringLiteral("Aname"));
    QWidget *pictureButtons[] = {open.window().findChild<QWidget *>(QStringLiteral("Cmd3")),
                                 open.window().findChild<QWidget *>(QStringLiteral("Cmd4"))};
    compareMakeSet(state, open, "molecules", {sentence}, [] { return lastDrawn(1); }, [&](PlainDraw &draw) {
        const QStringList row = raw.row(draw(raw.count()));
        // An ion is no molecule.
        const QString kind = row.at(0).endsWith(QStringLiteral("イオン")) ? QString() : QStringLiteral("分子");
        sentence->setText(row.at(0) + kind + QStringLiteral("について、次の各問いに答えよ。"));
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
            OpenMoleculesWindow open(moleculesFiles().at(state).path());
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
    OpenMoleculesWindow open(moleculesFiles().at(state).path());
    open.window().makeSet();
    open.show("Cmd3");
    open.show("Cmd4");
    for (auto _ : state) {
        open.show("Cmd3");
        open.show("Cmd4");
    }
}

const bool g_registered = [] {
    registerMakeSet("MoleculesMakeSet", MoleculesMakeSet);
    return true;
}();

} // namespace

BENCHMARK_CAPTURE(MoleculeCellShownFirstTime, electron_dot, "Cmd3")->Arg(0)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoleculeCellShownFirstTime, ball_and_stick, "Cmd4")->Arg(0)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(MoleculeCellsShownLater)->Arg(0)->Unit(benchmark::kMillisecond);
