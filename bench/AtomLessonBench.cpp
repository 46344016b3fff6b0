// The atomic-structure lesson: making a set (one atom drawn and read from a table of 1,000 rows,
// or of 10,000 with gaps in its row ids, through the window's data-source control, and shown in the window with its Bohr model back to
// the bare nucleus) beside the same set made plainly.
#include "MakeSetComparison.h"

#include "lessons/FrmPro1.h"

#include <QLabel>

namespace {

const char *const kTable = "原子の構造";

QString atomsFileSql(const QuestionTableSize &size)
{
    QString rows;
    // Four atoms by turns, so that a new set changes what is shown.
    const char *const atoms[] = {"'Ｎａ', 11, 23, 'ナトリウム', 2, 8, 1, 0, 1", "'Ｃｌ', 17, 35, '塩素', 2, 8, 7, 0, 7",
                                 "'Ｏ', 8, 16, '酸素', 2, 6, 0, 0, 6", "'Ｃａ', 20, 40, 'カルシウム', 2, 8, 8, 2, 2"};
    for (int n = 1; n <= size.rows; ++n)
        rows += QStringLiteral("INSERT INTO \"原子の構造\" VALUES (%1, %2);").arg(n).arg(QString::fromUtf8(atoms[n % 4]));
    return questionFileSql(rows + (size.rowIdGaps ? rowIdGapsSql(kTable) : QString()));
}

QuestionFiles &atomsFiles()
{
    static QuestionFiles files(atomsFileSql);
    return files;
}

// A set of one atom beside the plain one: the row counted and read raw, its symbol, numbers and
// name shown.
void AtomsMakeSet(benchmark::State &state)
{
    const QString file = atomsFiles().at(state).path();
    OpenLessonWindow<lessons::FrmPro1> open(file);
    RawQuestionReads raw(state, file, kTable,
                         "\"元素記号\", \"原子番号\", \"質量数\", \"元素\", \"Ｋ殻\", \"Ｌ殻\", \"Ｍ殻\", \"Ｎ殻\", \"価電子\"");
    if (!raw.ready())
        return;
    const auto label = [&open](const char *name) { return open.window().findChild<QLabel *>(QLatin1String(name)); };
    QLabel *symbol = label("Atom");
    QLabel *atomicNumber = label("Atom2");
    QLabel *massNumber = label("Atom1");
    QLabel *sentence = label("Aname");
    compareMakeSet(state, open, "atoms", {symbol, atomicNumber, massNumber, sentence}, [] { return lastDrawn(1); },
                   [&](PlainDraw &draw) {
        const QStringList row = raw.row(draw(raw.count()));
        symbol->setText(row.at(0));
        atomicNumber->setText(row.at(1));
        massNumber->setText(row.at(2));
        sentence->setText(QStringLiteral("で表される") + row.at(3) + QStringLiteral("原子について、次の各数を求めよ。"));
    });
}

const bool g_registered = [] {
    registerMakeSet("AtomsMakeSet", AtomsMakeSet);
    return true;
}();

} // namespace
