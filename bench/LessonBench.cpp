// The crystals lesson: making a set (four questions drawn and read from a 1,000-row table, and
// shown in the window) beside the same set made plainly; and marking a set.
#include "MakeSetComparison.h"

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
class OpenCrystalsWindow : public OpenLessonWindow<lessons::FrmPro5>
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

// A set of four beside the plain one: the rows counted and four read raw, their questions and
// choices shown.
void CrystalsMakeSet(benchmark::State &state)
{
    OpenCrystalsWindow open;
    RawQuestionReads raw(state, crystalsFile().path(), "結晶の種類と性質", "\"問題文\", \"選択文\", \"解答\"");
    if (!raw.ready())
        return;
    QLabel *questions[4];
    QLabel *choices[4];
    for (int k = 0; k < 4; ++k) {
        questions[k] = open.window().findChild<QLabel *>(QStringLiteral("Protext1(%1)").arg(k + 1));
        choices[k] = open.window().findChild<QLabel *>(QStringLiteral("Protext2(%1)").arg(k + 1));
    }
    compareMakeSet(state, open, "crystals", [&] {
        const int count = raw.count();
        for (int k = 0; k < 4; ++k) {
            const QStringList row = raw.row(drawAtRandom(count));
            questions[k]->setText(row.at(0));
            choices[k]->setText(row.at(1));
        }
    });
}

// Marking a set of four answered right.
void CrystalsMarkSet(benchmark::State &state)
{
    OpenCrystalsWindow open;
    open.window().makeSet();
    open.answerAll();
    for (auto _ : state)
        open.window().markAnswers();
}

} // namespace

BENCHMARK(CrystalsMakeSet)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrystalsMarkSet)->Unit(benchmark::kMicrosecond);
