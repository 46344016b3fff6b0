// The periodic-table lesson and its hint: a new question (one row drawn and read from a
// 1,000-row table, its picture and list shown) beside the same made plainly; and the hint window
// opened from a click on "ヒント" until it is painted.
#include "BenchSupport.h"
#include "MakeSetComparison.h"

#include "lessons/FrmPro3.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kQuestions = 1000;

const BenchDatabaseFile &periodicFile()
{
    static BenchDatabaseFile file(
        [] {
            QString rows;
            for (int n = 1; n <= kQuestions; ++n) {
                const bool region = n % 2 == 1;
                rows += QStringLiteral("INSERT INTO \"元素の周期表\" VALUES (%1, '問%1：この領域または元素を答えよ。', '%2', %3);")
                            .arg(n)
                            .arg(region ? QStringLiteral("サ・シ") : QStringLiteral("Ｎａ"))
                            .arg(region ? 1 : 2);
            }
            return questionFileSql(rows);
        }(),
        QStringLiteral("qkdmupo.pro"));
    return file;
}

using OpenPeriodicWindow = OpenLessonWindow<lessons::FrmPro3>;

// A new question beside the plain one: the row counted and read raw, its question, the answer
// list's caption and the picture of its kind shown.
void PeriodicMakeSet(benchmark::State &state)
{
    OpenPeriodicWindow open(periodicFile().path());
    RawQuestionReads raw(state, periodicFile().path(), "元素の周期表", "\"問題文\", \"解\", \"Image\"");
    if (!raw.ready())
        return;
    lessons::FrmPro3 &window = open.window();
    QLabel *question = window.findChild<QLabel *>(QStringLiteral("protext"));
    QLabel *listCaption = window.findChild<QLabel *>(QStringLiteral("K_Label"));
    QWidget *regions[] = {window.findChild<QWidget *>(QStringLiteral("Image1(0)")),
                          window.findChild<QWidget *>(QStringLiteral("kai_Combo(0)"))};
    QWidget *symbols[] = {window.findChild<QWidget *>(QStringLiteral("Image1(1)")),
                          window.findChild<QWidget *>(QStringLiteral("kai_Combo(1)"))};
    compareMakeSet(state, open, "periodic", [&] {
        const QStringList row = raw.row(drawAtRandom(raw.count()));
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
    OpenPeriodicWindow open(periodicFile().path(), QStringLiteral("FrmHint2"));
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

} // namespace

BENCHMARK(PeriodicMakeSet)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(PeriodicHintOpening)->Unit(benchmark::kMillisecond);
