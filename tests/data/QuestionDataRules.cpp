/*
 * Checks the rows of each question table against the fixed rules of its lesson: numbering, a
 * single settings row, numbered crystal choices, atom shells, ion charges and marks,
 * periodic-table answers, and molecules matched to picture cells. Each check function reads values
 * through QuestionTable::text and QuestionTable::number and records every breach with addFault on
 * the same table, so faults build up in the table instead of being returned. The fixed lists in
 * the anonymous namespace supply the allowed answers and what each picture cell shows.
 */
#include "QuestionDataRules.h"

#include "QuestionTable.h"

#include "common/AnswerNormalizer.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace QuestionDataRules {

namespace {

// The answer lists of the periodic-table lesson, in the order the lesson fills its two boxes.
const QStringList RegionList = {
    QStringLiteral("サ・シ"), QStringLiteral("ケ・コ"), QStringLiteral("イ・ウ"), QStringLiteral("オ"),
    QStringLiteral("エ・オ"), QStringLiteral("ア・イ・ウ"), QStringLiteral("カ"), QStringLiteral("ウ"),
    QStringLiteral("ケ"), QStringLiteral("サ"), QStringLiteral("ｱ･ｲ･ｳ･ｴ･ｵ･ｷ･ｸ･ｹ･ｺ･ｻ･ｼ"),
    QStringLiteral("ア･ク･ケ･コ･サ･シ"), QStringLiteral("イ･ウ･エ･オ･カ･キ"),
};
// Thirty-five symbols in full-width letters: the first twenty are elements 1 to 20 in order, and
// the rest follow without that ordering.
const QStringList SymbolList = {
    QStringLiteral("Ｈ"),  QStringLiteral("Ｈｅ"), QStringLiteral("Ｌｉ"), QStringLiteral("Ｂｅ"),
    QStringLiteral("Ｂ"),  QStringLiteral("Ｃ"),  QStringLiteral("Ｎ"),  QStringLiteral("Ｏ"),
    QStringLiteral("Ｆ"),  QStringLiteral("Ｎｅ"), QStringLiteral("Ｎａ"), QStringLiteral("Ｍｇ"),
    QStringLiteral("Ａｌ"), QStringLiteral("Ｓｉ"), QStringLiteral("Ｐ"),  QStringLiteral("Ｓ"),
    QStringLiteral("Ｃｌ"), QStringLiteral("Ａｒ"), QStringLiteral("Ｋ"),  QStringLiteral("Ｃａ"),
    QStringLiteral("Ｃｒ"), QStringLiteral("Ｍｎ"), QStringLiteral("Ｆｅ"), QStringLiteral("Ｎｉ"),
    QStringLiteral("Ｃｕ"), QStringLiteral("Ｚｎ"), QStringLiteral("Ｂｒ"), QStringLiteral("Ａｇ"),
    QStringLiteral("Ｓｎ"), QStringLiteral("Ｉ"),  QStringLiteral("Ｂａ"), QStringLiteral("Ｐｔ"),
    QStringLiteral("Ａｕ"), QStringLiteral("Ｈｇ"), QStringLiteral("Ｐｂ"),
};

// The two answer lists of the molecular-structure lesson.
const QStringList PolarityList = {QStringLiteral("ある"), QStringLiteral("なし")};
// Six shape names. Every shape in ModelCells below is one of them, so a shape on this list can
// still fail against the model cell it is given.
const QStringList ShapeList = {
    QStringLiteral("直線形"),     QStringLiteral("Ｖ字形"),   QStringLiteral("三角錐形"),
    QStringLiteral("正四面体形"), QStringLiteral("平面構造"), QStringLiteral("その他"),
};

// Elements 1 to 20 by atomic number: the symbol list happens to begin with them in that order.
const QStringList ElementSymbols = SymbolList.mid(0, 20);

// The electron-dot strip: the species drawn in cells 0 to 26 (cell 27 is empty).
const QStringList ElectronDotCells = {
    QStringLiteral("Ｈ2"),   QStringLiteral("Ｏ2"),    QStringLiteral("Ｎ2"),     QStringLiteral("Ｃｌ2"),
    QStringLiteral("Ｆ2"),   QStringLiteral("Ｂｒ2"),  QStringLiteral("Ｉ2"),     QStringLiteral("Ｈ2Ｏ"),
    QStringLiteral("ＮＨ3"), QStringLiteral("ＨＣｌ"), QStringLiteral("ＨＢｒ"),  QStringLiteral("ＨＦ"),
    QStringLiteral("ＨＩ"),  QStringLiteral("ＣＨ4"),  QStringLiteral("ＣＯ2"),   QStringLiteral("Ｈ2Ｓ"),
    QStringLiteral("ＣＣｌ4"), QStringLiteral("Ｃ2Ｈ2"), QStringLiteral("Ｃ2Ｈ4"), QStringLiteral("ＣＢｒ4"),
    QStringLiteral("Ｃ2Ｈ6"), QStringLiteral("ＮＨ4+"), QStringLiteral("Ｈ3Ｏ+"),  QStringLiteral("ＣＨ3ＯＨ"),
    QStringLiteral("ＨＣＮ"), QStringLiteral("ＣＨ3Ｆ"), QStringLiteral("ＣＨ3Ｃｌ"),
};

// The ball-and-stick strip, cells 0 to 13: the shape each model shows and, where the model
// fixes them, its single, double and triple bonds (-1: any).
struct ModelCell
{
    // Kept as a UTF-8 literal and turned into a QString with fromUtf8 when compared with the row's
    // 立体構造 text.
    const char *shape;
    // A value of -1 is allowed here only, so a model can leave the single-bond count open;
    // doubleBonds and triple are always compared exactly.
    int single;
    int doubleBonds;
    int triple;
};
// Indexed by the ｲﾒｰｼﾞNo2 value of a molecule row, so reordering the entries changes which cell
// each row must name.
const ModelCell ModelCells[] = {
    {"直線形", 1, 0, 0},     // two equal atoms, one stick
    {"直線形", 0, 1, 0},     // two equal atoms, a double stick
    {"直線形", 0, 0, 1},     // two equal atoms, a triple stick
    {"直線形", 1, 0, 0},     // hydrogen and one other atom
    {"直線形", 0, 2, 0},     // O=C=O
    {"Ｖ字形", -1, 0, 0},    // bent
    {"三角錐形", -1, 0, 0},  // pyramid
    {"正四面体形", 4, 0, 0}, // regular tetrahedron
    {"その他", 7, 0, 0},     // ethane-like
    {"平面構造", 4, 1, 0},   // ethene-like
    {"直線形", 2, 0, 1},     // ethyne-like
    {"直線形", 1, 0, 1},     // H-C≡N
    {"その他", -1, 0, 0},    // CH3OH-like
    {"その他", 4, 0, 0},     // CH3X-like
};

// A value passes only if common::NormalizeAnswer returns it unchanged. An empty value is skipped
// here, so a missing value is not reported by this check.
void checkNormalisedForm(QuestionTable &table, const QuestionTable::Row &row, const QString &field,
                         const QString &value)
{
    if (!value.isEmpty() && common::NormalizeAnswer(value) != value)
        table.addFault(row, field,
                       QStringLiteral("\"%1\" is not in the normalised form \"%2\"").arg(value, common::NormalizeAnswer(value)));
}

void expectEqual(QuestionTable &table, const QuestionTable::Row &row, const QString &field, int found, int expected)
{
    if (found != expected)
        table.addFault(row, field, QStringLiteral("%1, expected %2").arg(found).arg(expected));
}

// The value must equal an item exactly. listName is used only in the fault text.
void expectIn(QuestionTable &table, const QuestionTable::Row &row, const QString &field, const QString &value,
              const QStringList &list, const QString &listName)
{
    if (!list.contains(value))
        table.addFault(row, field, QStringLiteral("\"%1\" is not an item of %2").arg(value, listName));
}

// Shared by the cation and anion checks, which differ only in the sign character appended to the
// expected mark.
void checkIons(QuestionTable &table, const QString &sign)
{
    for (const QuestionTable::Row &row : table.rows()) {
        checkNormalisedForm(table, row, QStringLiteral("ｲｵﾝ式1"), table.text(row, QStringLiteral("ｲｵﾝ式1")));
        const int charge = table.number(row, QStringLiteral("ｲｵﾝ価"));
        if (charge < 1 || charge > 3)
            table.addFault(row, QStringLiteral("ｲｵﾝ価"), QStringLiteral("%1 is not a charge of 1 to 3").arg(charge));
        // The expected mark drops the digit for charge 1: charge 1 gives just the sign and charge
        // 2 gives "2" plus the sign. An out-of-range charge still builds a mark such as "0" plus
        // the sign, so the ｲｵﾝ式2 field is compared against that as well.
        const QString mark = (charge == 1 ? QString() : QString::number(charge)) + sign;
        const QString found = table.text(row, QStringLiteral("ｲｵﾝ式2"));
        if (found != mark)
            table.addFault(row, QStringLiteral("ｲｵﾝ式2"),
                           QStringLiteral("\"%1\" does not match the charge, expected \"%2\"").arg(found, mark));
        const int type1 = table.number(row, QStringLiteral("ｲｵﾝﾀｲﾌﾟ1"));
        if (type1 != 1 && type1 != 2)
            table.addFault(row, QStringLiteral("ｲｵﾝﾀｲﾌﾟ1"), QStringLiteral("%1 is neither 1 nor 2").arg(type1));
        // The value is read and dropped, so only what QuestionTable::number does on its own
        // applies to this field.
        table.number(row, QStringLiteral("ｲｵﾝﾀｲﾌﾟ2"));
    }
}

} // namespace

// Adds a table fault when there are fewer than minimumRows rows. When 問題No is among the number
// fields, it checks that the numbers are exactly 1 to the row count, with no gaps and no repeats.
// It then reads every listed field of every row.
void checkNumberedAndFilled(QuestionTable &table, int minimumRows, const QStringList &textFields,
                            const QStringList &numberFields)
{
    const int count = table.rows().size();
    if (count < minimumRows)
        table.addFault(QStringLiteral("%1 rows, at least %2 needed").arg(count).arg(minimumRows));
    if (numberFields.contains(QStringLiteral("問題No"))) {
        // Sized count + 1 so a number indexes its own slot directly; slot 0 stays unused.
        QVector<int> seen(count + 1, 0);
        for (const QuestionTable::Row &row : table.rows()) {
            const int number = table.number(row, QStringLiteral("問題No"));
            // A number outside the range is not counted. So with rows numbered 1, 1 and 5, the
            // second 1 is reported as given twice, 5 is reported as out of range, and 2 and 3 are
            // then reported as missing.
            if (number < 1 || number > count)
                table.addFault(row, QStringLiteral("問題No"), QStringLiteral("outside 1 to %1").arg(count));
            else if (++seen[number] == 2)
                table.addFault(row, QStringLiteral("問題No"), QStringLiteral("given twice"));
        }
        // A missing number has no row of its own, so the fault goes on a default Row that carries
        // only that number.
        for (int number = 1; number <= count; ++number) {
            if (seen[number] == 0) {
                QuestionTable::Row missing;
                missing.number = number;
                table.addFault(missing, QStringLiteral("問題No"), QStringLiteral("missing: the numbers have a gap"));
            }
        }
    }
    // These reads keep only what QuestionTable::text and number record by themselves, because
    // their results are discarded.
    for (const QuestionTable::Row &row : table.rows()) {
        for (const QString &field : textFields)
            table.text(row, field);
        for (const QString &field : numberFields)
            table.number(row, field);
    }
}

// With any row count other than one it reports that alone and returns, because the field checks
// below need the single row.
void checkSettingsRow(QuestionTable &table)
{
    if (table.rows().size() != 1) {
        table.addFault(QStringLiteral("%1 rows, exactly 1 expected").arg(table.rows().size()));
        return;
    }
    const QuestionTable::Row &row = table.rows().first();
    expectEqual(table, row, QStringLiteral("pathflag"), table.number(row, QStringLiteral("pathflag")), 0);
    // Read from row.values directly rather than through text, so a value that is absent or
    // converts to an empty string passes.
    if (!row.values.value(QStringLiteral("pathname")).toString().isEmpty())
        table.addFault(row, QStringLiteral("pathname"), QStringLiteral("not empty"));
    table.text(row, QStringLiteral("ValName"));
    table.text(row, QStringLiteral("ValSname"));
}

// Each 選択文 holds choices separated by ideographic spaces (U+3000). The choices must read "1.",
// "2.", and so on in order, each followed at once by non-space text, and 解答 must name one of them.
void checkCrystals(QuestionTable &table)
{
    static const QRegularExpression choice(QStringLiteral("^(\\d+)\\.\\S"));
    for (const QuestionTable::Row &row : table.rows()) {
        // An empty 選択文 still splits into one empty item. That item fails the pattern, which leaves
        // numbered at 0, so any answer is then out of range.
        const QStringList choices = table.text(row, QStringLiteral("選択文")).split(QChar(0x3000));
        int numbered = 0;
        for (const QString &item : choices) {
            const QRegularExpressionMatch match = choice.match(item);
            if (!match.hasMatch() || match.captured(1).toInt() != numbered + 1) {
                table.addFault(row, QStringLiteral("選択文"),
                               QStringLiteral("\"%1\" is not choice %2 written as \"%2.text\"").arg(item).arg(numbered + 1));
                break;
            }
            ++numbered;
        }
        const int answer = table.number(row, QStringLiteral("解答"));
        if (answer < 1 || answer > numbered)
            table.addFault(row, QStringLiteral("解答"), QStringLiteral("%1 is not among the choices 1 to %2").arg(answer).arg(numbered));
        // Counts the characters of the decimal text, sign included: 1000 and -100 both have four,
        // so both are reported here.
        if (QString::number(answer).size() > 3)
            table.addFault(row, QStringLiteral("解答"), QStringLiteral("cannot be typed in 3 characters"));
    }
}

void checkAtoms(QuestionTable &table)
{
    const QStringList shellFields = {QStringLiteral("Ｋ殻"), QStringLiteral("Ｌ殻"), QStringLiteral("Ｍ殻"),
                                     QStringLiteral("Ｎ殻")};
    const int places[] = {2, 8, 8, 2}; // the electron places of each shell in the Bohr picture
    for (const QuestionTable::Row &row : table.rows()) {
        const QString symbol = table.text(row, QStringLiteral("元素記号"));
        checkNormalisedForm(table, row, QStringLiteral("元素記号"), symbol);
        const int atomicNumber = table.number(row, QStringLiteral("原子番号"));
        // An atomic number outside 1 to 20 skips the rest of the row, because the symbol lookup
        // and the electron total both need a valid index.
        if (atomicNumber < 1 || atomicNumber > ElementSymbols.size()) {
            table.addFault(row, QStringLiteral("原子番号"), QStringLiteral("%1 is not 1 to 20").arg(atomicNumber));
            continue;
        }
        if (symbol != ElementSymbols.at(atomicNumber - 1))
            table.addFault(row, QStringLiteral("元素記号"),
                           QStringLiteral("\"%1\" is not element %2").arg(symbol).arg(atomicNumber));
        const int massNumber = table.number(row, QStringLiteral("質量数"));
        // A negative mass number skips this check.
        if (massNumber >= 0 && massNumber < atomicNumber)
            table.addFault(row, QStringLiteral("質量数"), QStringLiteral("%1 is below the atomic number").arg(massNumber));

        int electrons = 0;
        int outer = 0;
        int outerShell = -1;
        // Tracks whether the previous shell was exactly full. A shell holding electrons after one
        // that was not full is reported: 2, 7, 1, 0 flags the M shell.
        bool innerFull = true;
        for (int shell = 0; shell < 4; ++shell) {
            const int count = table.number(row, shellFields[shell]);
            if (count < 0 || count > places[shell])
                table.addFault(row, shellFields[shell], QStringLiteral("%1 is outside 0 to %2").arg(count).arg(places[shell]));
            if (count > 0 && !innerFull)
                table.addFault(row, shellFields[shell], QStringLiteral("filled before the inner shells are full"));
            // Reset for every shell, so only the shell just before counts. 2, 0, 8, 0 flags M, but
            // not L, because an empty shell raises no fault by itself.
            innerFull = count == places[shell];
            electrons += count;
            if (count > 0) {
                outer = count;
                outerShell = shell;
            }
        }
        if (electrons != atomicNumber)
            table.addFault(row, QStringLiteral("Ｋ殻+Ｌ殻+Ｍ殻+Ｎ殻"),
                           QStringLiteral("%1 electrons, expected the atomic number %2").arg(electrons).arg(atomicNumber));
        // A closed outer shell (helium's two, or eight) counts no valence electrons.
        const bool closed = (outerShell == 0 && outer == 2) || outer == 8;
        // Worked cases: calcium 2, 8, 8, 2 has its outermost electrons in N, so 2 is expected.
        // Argon 2, 8, 8, 0 ends on eight, so 0 is expected. Helium 2 ends on K with two, so 0 is
        // expected.
        expectEqual(table, row, QStringLiteral("価電子"), table.number(row, QStringLiteral("価電子")), closed ? 0 : outer);
        table.text(row, QStringLiteral("元素"));
    }
}

void checkCations(QuestionTable &table)
{
    checkIons(table, QStringLiteral("＋"));
}

void checkAnions(QuestionTable &table)
{
    checkIons(table, QStringLiteral("－"));
}

// Image 1 rows must answer from the region list, and Image 2 rows from the symbol list, in
// normalised form. Afterwards, every item of both lists must be the answer of at least one row.
void checkPeriodicTable(QuestionTable &table)
{
    QSet<QString> answered;
    for (const QuestionTable::Row &row : table.rows()) {
        table.text(row, QStringLiteral("問題文"));
        const QString answer = table.text(row, QStringLiteral("解"));
        const int kind = table.number(row, QStringLiteral("Image"));
        if (kind == 1) {
            expectIn(table, row, QStringLiteral("解"), answer, RegionList, QStringLiteral("the region list"));
        } else if (kind == 2) {
            checkNormalisedForm(table, row, QStringLiteral("解"), answer);
            expectIn(table, row, QStringLiteral("解"), answer, SymbolList, QStringLiteral("the symbol list"));
        } else {
            table.addFault(row, QStringLiteral("Image"), QStringLiteral("%1 is neither 1 nor 2").arg(kind));
        }
        // Inserted even when the row was faulted, so coverage counts the answers of every row,
        // whatever its Image kind.
        answered.insert(answer);
    }
    for (const QString &item : RegionList + SymbolList) {
        if (!answered.contains(item))
            table.addFault(QStringLiteral("no question is answered by \"%1\"").arg(item));
    }
}

// Each molecule row must have consistent bond counts and allowed polarity and shape answers. It
// must also name an electron-dot cell that draws exactly its formula, and a model cell whose shape
// and fixed bond counts match. Every dot cell must be named by some row.
void checkMolecules(QuestionTable &table)
{
    QVector<int> cellUsed(ElectronDotCells.size(), 0);
    const int modelCells = int(std::size(ModelCells));
    for (const QuestionTable::Row &row : table.rows()) {
        table.text(row, QStringLiteral("分子名"));
        const QString formula = table.text(row, QStringLiteral("分子式"));
        checkNormalisedForm(table, row, QStringLiteral("分子式"), formula);
        const int shared = table.number(row, QStringLiteral("共有電子対"));
        const int lone = table.number(row, QStringLiteral("非共有電子対"));
        const int strokes = table.number(row, QStringLiteral("価標数"));
        const int single = table.number(row, QStringLiteral("単結合"));
        const int doubleBonds = table.number(row, QStringLiteral("二重結合"));
        const int triple = table.number(row, QStringLiteral("三重結合"));
        if (lone < 0)
            table.addFault(row, QStringLiteral("非共有電子対"), QStringLiteral("negative"));
        // Strokes count each double bond twice and each triple bond three times. CO2 with 0, 2, 0
        // bonds needs 4 strokes and so 4 shared pairs.
        expectEqual(table, row, QStringLiteral("価標数"), strokes, single + 2 * doubleBonds + 3 * triple);
        expectEqual(table, row, QStringLiteral("共有電子対"), shared, strokes);
        const QString polarity = table.text(row, QStringLiteral("極性"));
        expectIn(table, row, QStringLiteral("極性"), polarity, PolarityList, QStringLiteral("the polarity list"));
        const QString shape = table.text(row, QStringLiteral("立体構造"));
        expectIn(table, row, QStringLiteral("立体構造"), shape, ShapeList, QStringLiteral("the shape list"));

        const int dotCell = table.number(row, QStringLiteral("ｲﾒｰｼﾞNo"));
        if (dotCell < 0 || dotCell >= ElectronDotCells.size()) {
            table.addFault(row, QStringLiteral("ｲﾒｰｼﾞNo"), QStringLiteral("%1 is not a drawn cell 0 to 26").arg(dotCell));
        } else {
            // Reported once, at the second use; a third use adds nothing more.
            if (++cellUsed[dotCell] == 2)
                table.addFault(row, QStringLiteral("ｲﾒｰｼﾞNo"), QStringLiteral("cell %1 is used twice").arg(dotCell));
            // The comparison is exact, so the formula must be written as the cell lists it, for
            // example "ＣＯ2" with full-width letters and a half-width digit.
            if (formula != ElectronDotCells.at(dotCell))
                table.addFault(row, QStringLiteral("ｲﾒｰｼﾞNo"),
                               QStringLiteral("cell %1 draws %2, not %3").arg(dotCell).arg(ElectronDotCells.at(dotCell), formula));
        }
        const int modelCell = table.number(row, QStringLiteral("ｲﾒｰｼﾞNo2"));
        if (modelCell < 0 || modelCell >= modelCells) {
            table.addFault(row, QStringLiteral("ｲﾒｰｼﾞNo2"), QStringLiteral("%1 is not a cell 0 to 13").arg(modelCell));
            // Skips only the model comparison, which is the last check for the row.
            continue;
        }
        const ModelCell &model = ModelCells[modelCell];
        // For example, HCN with 1 single, 0 double and 1 triple fits cell 11, but not cell 10,
        // which fixes single at 2. A bent molecule at cell 5 fits with any single count, as long
        // as it has no double or triple bonds.
        const bool bondsFit = (model.single < 0 || model.single == single) && model.doubleBonds == doubleBonds
                              && model.triple == triple;
        if (shape != QString::fromUtf8(model.shape) || !bondsFit)
            table.addFault(row, QStringLiteral("ｲﾒｰｼﾞNo2"),
                           QStringLiteral("model cell %1 does not show this shape and these bonds").arg(modelCell));
    }
    // Together with the twice-used check, this means a fault-free table uses each of the 27 dot
    // cells exactly once.
    for (int cell = 0; cell < cellUsed.size(); ++cell) {
        if (cellUsed[cell] == 0)
            table.addFault(QStringLiteral("no row for electron-dot cell %1 (%2)").arg(cell).arg(ElectronDotCells.at(cell)));
    }
}

} // namespace QuestionDataRules
