// The formulas lesson: making a set (six cations and six anions drawn and read from tables of
// 1,000 rows each, the six names built and shown) beside the same set made plainly; and marking
// a set.
#include "MakeSetComparison.h"

#include "lessons/FrmPro2.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kRows = 1000;

// Cation n is Ｘ with charge 1 + n % 3, named 陽n; anion n is Ｙ with charge 1 + n % 2, named 陰n物,
// an atom or a group by turns, so that every kind of formula rule is met.
QString ionFileSql()
{
    QString rows;
    for (int n = 1; n <= kRows; ++n) {
        rows += QStringLiteral("INSERT INTO \"T_陽イオン\" VALUES (%1, 'Ｘ', '＋', %2, '陽%1', 1, 0);").arg(n).arg(1 + n % 3);
        rows += QStringLiteral("INSERT INTO \"T_陰イオン\" VALUES (%1, 'Ｙ', '－', %2, '陰%1物', %3, 0);")
                   .arg(n)
                   .arg(1 + n % 2)
                   .arg(1 + n % 2);
    }
    return questionFileSql(rows);
}

const BenchDatabaseFile &ionFile()
{
    static BenchDatabaseFile file(ionFileSql(), QStringLiteral("qkdmupo.pro"));
    return file;
}

// The formulas window open on the question file.
class OpenFormulasWindow : public OpenLessonWindow<lessons::FrmPro2>
{
public:
    OpenFormulasWindow() : OpenLessonWindow(ionFile().path()) {}
    void answerAll(const QString &typed)
    {
        for (int i = 0; i < lessons::kIonQuestions; ++i)
            window().findChild<QLineEdit *>(QStringLiteral("ans(%1)").arg(i))->setText(typed);
    }
};

// A set of six beside the plain one: both tables counted and six rows of each read raw, each
// compound's name (the anion's name before the cation's) shown.
void FormulasMakeSet(benchmark::State &state)
{
    OpenFormulasWindow open;
    const char *const fields = "\"ｲｵﾝ式1\", \"ｲｵﾝ式2\", \"ｲｵﾝ価\", \"ｲｵﾝ名\", \"ｲｵﾝﾀｲﾌﾟ1\", \"ｲｵﾝﾀｲﾌﾟ2\"";
    RawQuestionReads cations(state, ionFile().path(), "T_陽イオン", fields);
    RawQuestionReads anions(state, ionFile().path(), "T_陰イオン", fields);
    if (!cations.ready() || !anions.ready())
        return;
    QLabel *names[lessons::kIonQuestions];
    for (int i = 0; i < lessons::kIonQuestions; ++i)
        names[i] = open.window().findChild<QLabel *>(QStringLiteral("shikiname(%1)").arg(i));
    constexpr int kName = 3;
    compareMakeSet(state, open, "formulas", [&] {
        const int cationCount = cations.count();
        const int anionCount = anions.count();
        QStringList cationRows[lessons::kIonQuestions];
        QStringList anionRows[lessons::kIonQuestions];
        for (int i = 0; i < lessons::kIonQuestions; ++i) {
            cationRows[i] = cations.row(drawAtRandom(cationCount));
            anionRows[i] = anions.row(drawAtRandom(anionCount));
        }
        for (int i = 0; i < lessons::kIonQuestions; ++i)
            names[i]->setText(anionRows[i].at(kName) + cationRows[i].at(kName));
    });
}

// Marking a set of six.
void FormulasMarkSet(benchmark::State &state)
{
    OpenFormulasWindow open;
    open.window().makeSet();
    open.answerAll(QStringLiteral("X2Y3"));
    for (auto _ : state)
        open.window().markAnswers();
}

} // namespace

BENCHMARK(FormulasMakeSet)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(FormulasMarkSet)->Unit(benchmark::kMicrosecond);
