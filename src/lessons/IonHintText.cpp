/*
 * Builds the hint texts for one cation and anion pair: a sentence naming the two ions, each ion's
 * formula with its charge mark, and the ratio of cations to anions.
 */
#include "lessons/IonHintText.h"

namespace lessons {

namespace {

// The one-to-one ratio, with its blanks as the hint has always shown them.
const QString kOneToOne = QStringLiteral(" ＝  1 ： 1");

} // namespace

IonHintText ionHintText(const Ion &cation, const Ion &anion)
{
    // The oxide pair with hydrogen is tested first, so the hint shows Ｈ＋ and ＯＨ－ rather than the
    // oxide ion.
    if (cation.formula == QStringLiteral("Ｈ") && anion.formula == QStringLiteral("Ｏ")) {
        return {QStringLiteral("水素イオンと水酸化物イオンに電離する"), QStringLiteral("Ｈ"), QStringLiteral("＋"),
                QStringLiteral("ＯＨ"), QStringLiteral("－"), kOneToOne};
    }
    IonHintText hint;
    hint.sentence = cation.name + QStringLiteral("イオンと") + anion.name + QStringLiteral("イオンに電離する");
    hint.cationFormula = cation.formula;
    hint.cationMark = cation.mark;
    hint.anionFormula = anion.formula;
    hint.anionMark = anion.mark;
    // The ratio is the anion's charge to the cation's. For example, a cation of charge 3 with an
    // anion of charge 2 gives "＝ 2 ： 3"; equal charges use the fixed one-to-one text.
    hint.ratio = cation.charge == anion.charge
                     ? kOneToOne
                     : QStringLiteral("＝ %1 ： %2").arg(anion.charge).arg(cation.charge);
    return hint;
}

} // namespace lessons
