// The crystals lesson: making a set (four questions drawn and read from a 1,000-row table,
// and shown in the window) and marking it, beside the same four rows read directly through
// the sqlite3 C API.
#include "BenchSupport.h"
#include "OpenLessonWindow.h"

#include "lessons/FrmPro5.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kQuestions = 1000;

QString crystalsFileSql()
{
    QString rows;
    for (int n = 1; n <= kQuestions; ++n)
        rows += QStringLiteral("INSERT INTO \"結晶の種類と性質\" VALUES (%1, '問%1：この物質の結晶はどれか。', "
                               "'1.イオン結晶　2.共有結晶　3.分子結晶　4.金属結晶', %2);")
                    .arg(n)
                    .arg(1 + n % 4);
    return questionFileSql(rows);
}

const BenchDatabaseFile &crystalsFile()
{
    static BenchDatabaseFile file(crystalsFileSql(), QStringLiteral("qkdmupo.pro"));
    return file;
}

// The crystals window open on the question file.
class OpenCrystalsWindow : public OpenLessonWindow<FrmPro5>
{
public:
    OpenCrystalsWindow() : OpenLessonWindow(crystalsFile().path()) {}
    // Answers every question of the set shown as its 解答 (1 + n % 4 for question n).
    void answerAll()
    {
        for (int k = 1; k <= 4; ++k) {
            const QString question = window().findChild<QLabel *>(QStringLiteral("Protext1(%1)").arg(k))->text();
            const int n = question.mid(1, question.indexOf(QStringLiteral("：")) - 1).toInt();
            window().findChild<QLineEdit *>(QStringLiteral("Kai%1").arg(k))->setText(QString::number(1 + n % 4));
        }
    }
};

double g_makeSet = 0;
double g_markSet = 0;
double g_direct = 0;

void CrystalsMakeSet(benchmark::State &state)
{
    OpenCrystalsWindow open;
    g_makeSet = timedPerIteration(state, [&] {
        open.window().makeSet();
        open.boxes().clear();
    });
}

void CrystalsMarkSet(benchmark::State &state)
{
    OpenCrystalsWindow open;
    open.window().makeSet();
    open.answerAll();
    g_markSet = timedPerIteration(state, [&] { open.window().markAnswers(); });
}

void DirectReadFourQuestions(benchmark::State &state)
{
    g_direct = timeDirectQuestionReads(state, crystalsFile().path(),
                                       "SELECT \"問題文\", \"選択文\", \"解答\" FROM \"結晶の種類と性質\" WHERE \"問題No\" = ?",
                                       kQuestions, 4);
}

void CrystalsRatios(benchmark::State &state)
{
    for (auto _ : state) {
    }
    reportRatio(state, "make_set_ratio", "crystals: make a set of four", g_makeSet, g_direct);
    reportRatio(state, "mark_set_ratio", "crystals: mark a set of four", g_markSet, g_direct);
}

} // namespace

BENCHMARK(CrystalsMakeSet);
BENCHMARK(CrystalsMarkSet);
BENCHMARK(DirectReadFourQuestions);
BENCHMARK(CrystalsRatios)->Iterations(1);
