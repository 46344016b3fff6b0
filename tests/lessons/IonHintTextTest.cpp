// The ion hint of one question: the sentence, the two ions with their marks and the ratio.
#include "lessons/IonHintText.h"

#include <gtest/gtest.h>

namespace {

// This converts UTF-8 literals, which hold the full-width formulas and names, to QString.
QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Only formula, mark, charge and name are set; the other fields keep their default values.
lessons::Ion ion(const char *formula, const char *mark, short charge, const char *name)
{
    lessons::Ion made;
    made.formula = u(formula);
    made.mark = u(mark);
    made.charge = charge;
    made.name = u(name);
    return made;
}

} // namespace

TEST(IonHintText, NamesBothIonsAndTheRatioWithTheAnionChargeFirst)
{
    // The ratio puts the anion's charge first. Ca 2 with Cl 1 gives 1 ： 2, and Al 3 with O 2 gives
    // 2 ： 3. Equal charges, such as Mg 2 with SO4 2 or both 0, give the padded 1 ： 1.
    const struct
    {
        lessons::Ion cation;
        lessons::Ion anion;
        lessons::IonHintText expected;
    } cases[] = {
        // Before any set: nothing stored, charges 0.
        {lessons::Ion{}, lessons::Ion{}, {u("イオンとイオンに電離する"), {}, {}, {}, {}, u(" ＝  1 ： 1")}},
        {ion("Ｃａ", "2＋", 2, "カルシウム"), ion("Ｃｌ", "－", 1, "塩化物"),
         {u("カルシウムイオンと塩化物イオンに電離する"), u("Ｃａ"), u("2＋"), u("Ｃｌ"), u("－"), u("＝ 1 ： 2")}},
        {ion("Ａｌ", "3＋", 3, "アルミニウム"), ion("Ｏ", "2－", 2, "酸化物"),
         {u("アルミニウムイオンと酸化物イオンに電離する"), u("Ａｌ"), u("3＋"), u("Ｏ"), u("2－"), u("＝ 2 ： 3")}},
        {ion("Ｍｇ", "2＋", 2, "マグネシウム"), ion("ＳＯ4", "2－", 2, "硫酸"),
         {u("マグネシウムイオンと硫酸イオンに電離する"), u("Ｍｇ"), u("2＋"), u("ＳＯ4"), u("2－"), u(" ＝  1 ： 1")}},
        // Water: hydrogen and oxide ions are explained as hydrogen and hydroxide ions.
        {ion("Ｈ", "+", 1, "水素"), ion("Ｏ", "2-", 2, "酸化物"),
         {u("水素イオンと水酸化物イオンに電離する"), u("Ｈ"), u("＋"), u("ＯＨ"), u("－"), u(" ＝  1 ： 1")}},
    };
    for (const auto &c : cases) {
        const lessons::IonHintText hint = lessons::ionHintText(c.cation, c.anion);
        // The expected sentence names the failing case in the test output.
        SCOPED_TRACE(c.expected.sentence.toStdString());
        EXPECT_EQ(hint.sentence, c.expected.sentence);
        EXPECT_EQ(hint.cationFormula, c.expected.cationFormula);
        EXPECT_EQ(hint.cationMark, c.expected.cationMark);
        EXPECT_EQ(hint.anionFormula, c.expected.anionFormula);
        EXPECT_EQ(hint.anionMark, c.expected.anionMark);
        EXPECT_EQ(hint.ratio, c.expected.ratio);
    }
}
