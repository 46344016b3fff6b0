// The periodic-table lesson and its hint: a new question (one row drawn and read from a table of
// 1,000 rows, or of 10,000 with gaps in its row ids, its picture and list shown) beside the same made plainly; and the hint window
// opened from a click on "ヒント" until it is painted.
#include "BenchSupport.h"
#include "MakeSetComparison.h"

#include "lessons/FrmPro3.h"

#include <QLabel>
#include <QPushButton>

namespace {

const char *const kTable = "元素の周期表";

QuestionFiles &periodicFiles()
{
    static QuestionFiles files([](const QuestionTableSize &size) {
            QString rows;
            for (int n = 1; n <= size.rows; ++n) {
                const bool region = n % 2 == 1;
                rows += QStringLiteral("INSERT INTO \"元素の周期表\" VALUES (%1, '問%1：この領域または元素を答えよ。', '%2', %3);")
                            .arg(n)
                            .arg(region ? QStringLiteral("サ・シ") : QStringLiteral("Ｎａ"))
                            .arg(region ? 1 : 2);
            }
            return questionFileSql(rows + (size.rowIdGaps ? rowIdGapsSql(kTable) : QString()));
        });
    return files;
}

using OpenPeriodicWindow = OpenLessonWindow<lessons::FrmPro3>;

// A new question beside the plain one: the row counted and read raw, its question, the answer
// list's caption and the picture of its kind shown.
void PeriodicMakeSet(benchmark::State &state)
{
    const QString file = periodicFiles().at(state).path();
    OpenPeriodicWindow open(file);
    RawQuestionReads raw(state, file, kTable, "\"問題文\", \"解\", \"Image\"");
    if (!raw.ready())
        return;
    lessons::FrmPro3 &window = open.window();
    QLabel *question = window.findChild<QLabel *>(QStringLiteral("protext"));
    QLabel *listCaption = window.findChild<QLabel *>(QStringLiteral("K_Label"));
    QWidget *regions[] = {window.findChild<QWidget *>(QStringLiteral("Image1(0)")),
                          window.findChild<QWidget *>(QStringLiteral("kai_Combo(0)"))};
    QWidget *symbols[] = {window.findChild<QWidget *>(QStringLiteral("Image1(1)")),
                          window.findChild<QWidget *>(QStringLiteral("kai_Combo(1)"))};
    compareMakeSet(state, open, "periodic", {question, listCaption}, [] { return lastDrawn(1); },
                   [&](PlainDraw &draw) {
        const QStringList row = raw.row(draw(raw.count()));
        question->setText(row.at(0));
        const bool region = row.at(2) == QLatin1String("1");
        listCaption->setText(region ? QStringLiteral("記号の入力") : QStringLiteral("元素記号の入力"));
        for (QWidget *shown : regions)
            shown->setVisible(region);
        for (QWidget *shown : symbols)
            shown->setVisible(!region);
    });
}

// From a click on "ヒント" to the hint window shown and painted, picture and labels included.
void PeriodicHintOpening(benchmark::State &state)
{
    OpenPeriodicWindow open(periodicFiles().at(state).path(), QStringLiteral("FrmHint2"));
    auto *hintButton = open.window().findChild<QPushButton *>(QStringLiteral("Cmd3"));
    for (auto _ : state) {
        hintButton->click();
        QWidget *hint = platform::loadedForm(QStringLiteral("FrmHint2"));
        hint->repaint();
        state.PauseTiming();
        hint->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

const bool g_registered = [] {
    registerMakeSet("PeriodicMakeSet", PeriodicMakeSet);
    return true;
}();

} // namespace

BENCHMARK(PeriodicHintOpening)->Arg(0)->Unit(benchmark::kMillisecond);
