// The formulas lesson: making a set (six cations and six anions drawn and read from tables of
// 1,000 rows each, or of 10,000 with gaps in their row ids, the six names built and shown) beside the same set made plainly; and marking
// a set.
#include "MakeSetComparison.h"

#include "lessons/FrmPro2.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// Cation n is Ｘ with charge 1 + n % 3, named 陽n; anion n is Ｙ with charge 1 + n % 2, named 陰n物,
// an atom or a group by turns, so that every kind of formula rule is met.
QString ionFileSql(const QuestionTableSize &size)
{
    QString rows;
    for (int n = 1; n <= size.rows; ++n) {
        rows += QStringLiteral("INSERT INTO \"T_陽イオン\" VALUES (%1, 'Ｘ', '＋', %2, '陽%1', 1, 0);").arg(n).arg(1 + n % 3);
        rows += QStringLiteral("INSERT INTO \"T_陰イオン\" VALUES (%1, 'Ｙ', '－', %2, '陰%1物', %3, 0);")
                   .arg(n)
                   .arg(1 + n % 2)
                   .arg(1 + n % 2);
    }
    if (size.rowIdGaps)
        rows += rowIdGapsSql("T_陽イオン") + rowIdGapsSql("T_陰イオン");
    return questionFileSql(rows);
}

QuestionFiles &ionFiles()
{
    static QuestionFiles files(ionFileSql);
    return files;
}

// The numbers of the six compounds shown: each name is the anion's, 陰n物 or its stem 陰n, and the
// cation's, 陽n.
std::vector<int> numbersShown(QLabel *const (&names)[lessons::kIonQuestions])
{
    std::vector<int> cations, anions;
    const QRegularExpression name(QStringLiteral("^陰(\\d+)物?陽(\\d+)$"));
    for (QLabel *shown : names) {
        const QRegularExpressionMatch numbers = name.match(shown->text());
        if (!numbers.hasMatch())
            return {};
        anions.push_back(numbers.captured(1).toInt());
        cations.push_back(numbers.captured(2).toInt());
    }
    // The plain side draws a cation, then an anion, for each compound.
    std::vector<int> drawn;
    for (int i = 0; i < lessons::kIonQuestions; ++i) {
        drawn.push_back(cations[size_t(i)]);
        drawn.push_back(anions[size_t(i)]);
    }
    return drawn;
}

// The formulas window open on the question file.
class OpenFormulasWindow : public OpenLessonWindow<lessons::FrmPro2>
{
public:
    explicit OpenFormulasWindow(const QString &file) : OpenLessonWindow(file) {}
    void answerAll(const QString &typed)
    {
        for (int i = 0; i < lessons::kIonQuestions; ++i)
            window().findChild<QLineEdit *>(QStringLiteral("ans(%1)").arg(i))->setText(typed);
    }
};

// A set of six beside the plain one: both tables counted and six rows of each read raw, each
// compound's name (the anion's name or its stem before the cation's) shown.
void FormulasMakeSet(benchmark::State &state)
{
    const QString file = ionFiles().at(state).path();
    OpenFormulasWindow open(file);
    const char *const fields = "\"ｲｵﾝ式1\", \"ｲｵﾝ式2\", \"ｲｵﾝ価\", \"ｲｵﾝ名\", \"ｲｵﾝﾀｲﾌﾟ1\", \"ｲｵﾝﾀｲﾌﾟ2\"";
    RawQuestionReads cations(state, file, "T_陽イオン", fields);
    RawQuestionReads anions(state, file, "T_陰イオン", fields);
    if (!cations.ready() || !anions.ready())
        return;
    QLabel *names[lessons::kIonQuestions];
    for (int i = 0; i < lessons::kIonQuestions; ++i)
        names[i] = open.window().findChild<QLabel *>(QStringLiteral("shikiname(%1)").arg(i));
    constexpr int kName = 3;
    constexpr int kType = 4;
    compareMakeSet(state, open, "formulas", std::vector<QLabel *>(std::begin(names), std::end(names)),
                   [&] { return numbersShown(names); }, [&](PlainDraw &draw) {
        const int cationCount = cations.count();
        const int anionCount = anions.count();
        QStringList cationRows[lessons::kIonQuestions];
        QStringList anionRows[lessons::kIonQuestions];
        for (int i = 0; i < lessons::kIonQuestions; ++i) {
            cationRows[i] = cations.row(draw(cationCount));
            anionRows[i] = anions.row(draw(anionCount));
        }
        // An atom's anion gives its stem, before "物"; a group's its whole name.
        for (int i = 0; i < lessons::kIonQuestions; ++i) {
            const QString &anion = anionRows[i].at(kName);
            const bool atom = anionRows[i].at(kType) == QLatin1String("1");
            names[i]->setText((atom ? anion.left(anion.indexOf(QStringLiteral("物"))) : anion) + cationRows[i].at(kName));
        }
    });
}

// Marking a set of six.
void FormulasMarkSet(benchmark::State &state)
{
    OpenFormulasWindow open(ionFiles().at(state).path());
    open.window().makeSet();
    open.answerAll(QStringLiteral("X2Y3"));
    for (auto _ : state)
        open.window().markAnswers();
}

const bool g_registered = [] {
    registerMakeSet("FormulasMakeSet", FormulasMakeSet);
    return true;
}();

} // namespace

BENCHMARK(FormulasMarkSet)->Arg(0)->Unit(benchmark::kMicrosecond);
