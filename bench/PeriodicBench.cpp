// The periodic-table lesson and its hint: a new question (one row drawn and read from a
// 1,000-row table, its picture and list shown) beside the same row read directly through the
// sqlite3 C API; and the hint window opened from a click on "ヒント" until it is painted.
#include "BenchSupport.h"
#include "OpenLessonWindow.h"

#include "lessons/FrmPro3.h"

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

using OpenPeriodicWindow = OpenLessonWindow<FrmPro3>;

double g_newQuestion = 0;
double g_direct = 0;

void PeriodicNewQuestion(benchmark::State &state)
{
    OpenPeriodicWindow open(periodicFile().path());
    g_newQuestion = timedPerIteration(state, [&] {
        open.window().makeSet();
        open.boxes().clear();
    });
}

void DirectReadOneQuestion(benchmark::State &state)
{
    g_direct = timeDirectQuestionReads(state, periodicFile().path(),
                                       "SELECT \"問題文\", \"解\", \"Image\" FROM \"元素の周期表\" WHERE \"問題No\" = ?",
                                       kQuestions);
}

void PeriodicRatio(benchmark::State &state)
{
    for (auto _ : state) {
    }
    reportRatio(state, "new_question_ratio", "periodic table: a new question", g_newQuestion, g_direct);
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

BENCHMARK(PeriodicNewQuestion);
BENCHMARK(DirectReadOneQuestion);
BENCHMARK(PeriodicRatio)->Iterations(1);
BENCHMARK(PeriodicHintOpening)->Unit(benchmark::kMillisecond);
