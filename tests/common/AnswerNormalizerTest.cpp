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

// Each range that changes width is taken whole, from its first character to its last, and the
// characters either side of it pass unchanged.
TEST(NormalizeAnswer, TakesEveryCharacterOfEachRangeAndNoneBeyondItsEnds)
{
    const struct
    {
        const char *label;
        char16_t first;
        char16_t last;
        char16_t firstBecomes;
    } ranges[] = {
        {"capital letters", u'A', u'Z', u'Ａ'},
        {"small letters", u'a', u'z', u'ａ'},
        {"full-width digits", u'０', u'９', u'0'},
        {"full-width parentheses", u'（', u'）', u'('},
        {"full-width plus", u'＋', u'＋', u'+'},
    };
    for (const auto &range : ranges) {
        SCOPED_TRACE(range.label);
        for (char16_t c = range.first; c <= range.last; ++c)
            EXPECT_EQ(common::NormalizeAnswer(QString(QChar(c))), QString(QChar(char16_t(range.firstBecomes + (c - range.first)))))
                << int(c);
        for (const char16_t beside : {char16_t(range.first - 1), char16_t(range.last + 1)})
            EXPECT_EQ(common::NormalizeAnswer(QString(QChar(beside))), QString(QChar(beside))) << int(beside);
    }
}
