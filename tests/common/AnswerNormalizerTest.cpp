#include "common/AnswerNormalizer.h"

#include <gtest/gtest.h>

TEST(NormalizeAnswer, BringsTypedFormulasIntoTheStoredForm)
{
    const struct
    {
        const char *typed;
        const char *expected;
    } cases[] = {
        {"H2O", "Ｈ2Ｏ"},
        {"Ｈ２Ｏ", "Ｈ2Ｏ"},
        {"Ｈ2Ｏ", "Ｈ2Ｏ"},
        {" H２O ", "Ｈ2Ｏ"},
        {"Ca(OH)2", "Ｃａ(ＯＨ)2"},
        {"Ｃａ（ＯＨ）２", "Ｃａ(ＯＨ)2"},
        {"co2", "ｃｏ2"},             // case is never changed: ｃｏ2 stays wrong against ＣＯ2
        {"Na Cl", "Ｎａ Ｃｌ"},        // a blank inside stays
        {"　NH4+　", "ＮＨ4+"},         // ideographic spaces at the ends are trimmed too
        {"ＮＨ４＋", "ＮＨ4+"},          // the full-width plus becomes the "+" of the stored ion formulas
        {"Ｈ３Ｏ＋", "Ｈ3Ｏ+"},
        {"ＮＨ4+", "ＮＨ4+"},
        {"Ｈ－", "Ｈ－"},               // other signs, kana and kanji pass unchanged
        {"水H2O", "水Ｈ2Ｏ"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(common::NormalizeAnswer(QString::fromUtf8(c.typed)), QString::fromUtf8(c.expected)) << c.typed;
}
