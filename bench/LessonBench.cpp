// The crystals lesson: making a set (four questions drawn and read from a table of 1,000 rows, or
// of 10,000 with gaps in its row ids, and shown in the window) beside the same set made plainly;
// and marking a set.
#include "MakeSetComparison.h"

#include "lessons/FrmPro5.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const char *const kTable = "結晶の種類と性質";

QString crystalsFileSql(const QuestionTableSize &size)
{
    QString rows;
    for (int n = 1; n <= size.rows; ++n)
        rows += QStringLiteral("INSERT INTO \"結晶の種類と性質\" VALUES (%1, '問%1：この物質の結晶はどれか。', "
                               "'1.イオン結晶　2.共有結晶　3.分子結晶　4.金属結晶', %2);")
                    .arg(n)
                    .arg(1 + n % 4);
    return questionFileSql(rows + (size.rowIdGaps ? rowIdGapsSql(kTable) : QString()));
}

QuestionFiles &crystalsFiles()
{
    static QuestionFiles files(crystalsFileSql);
    return files;
}

// The crystals window open on the question file.
class OpenCrystalsWindow : public OpenLessonWindow<lessons::FrmPro5>
{
public:
    explicit OpenCrystalsWindow(const QString &file) : OpenLessonWindow(file) {}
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

// A set of four beside the plain one: the rows counted and four read raw, their questions and
// choices shown.
void CrystalsMakeSet(benchmark::State &state)
{
    const QString file = crystalsFiles().at(state).path();
    OpenCrystalsWindow open(file);
    RawQuestionReads raw(state, file, kTable, "\"問題文\", \"選択文\", \"解答\"");
    if (!raw.ready())
        return;
    QLabel *questions[4];
    QLabel *choices[4];
    for (int k = 0; k < 4; ++k) {
        questions[k] = open.window().findChild<QLabel *>(QStringLiteral("Protext1(%1)").arg(k + 1));
        choices[k] = open.window().findChild<QLabel *>(QStringLiteral("Protext2(%1)").arg(k + 1));
    }
    std::vector<QLabel *> setLabels(std::begin(questions), std::end(questions));
    setLabels.insert(setLabels.end(), std::begin(choices), std::end(choices));
    compareMakeSet(state, open, "crystals", setLabels, [] { return lastDrawn(4); }, [&](PlainDraw &draw) {
        const int count = raw.count();
        for (int k = 0; k < 4; ++k) {
            const QStringList row = raw.row(draw(count));
            questions[k]->setText(row.at(0));
            choices[k]->setText(row.at(1));
        }
    });
}

// Marking a set of four answered right.
void CrystalsMarkSet(benchmark::State &state)
{
    OpenCrystalsWindow open(crystalsFiles().at(state).path());
    open.window().makeSet();
    open.answerAll();
    for (auto _ : state)
        open.window().markAnswers();
}

const bool g_registered = [] {
    registerMakeSet("CrystalsMakeSet", CrystalsMakeSet);
    return true;
}();

} // namespace

BENCHMARK(CrystalsMarkSet)->Arg(0)->Unit(benchmark::kMicrosecond);
