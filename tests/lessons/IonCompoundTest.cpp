// The compound name and the composition formula built from one cation and one anion.
#include "lessons/IonCompound.h"

#include <gtest/gtest.h>

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct FormulaCase
{
    const char *cation;
    short cationCharge;
    short cationType1;
    const char *anion;
    short anionCharge;
    short anionType1;
    short anionType2;
    const char *expected;
};

// Cation formula, charge, type 1; anion formula, charge, type 1, type 2. The cation's hydrogen
// code plays no part in the formula: every row is checked with the codes 0 and 2.
const FormulaCase kFormulas[] = {
    {"Ｎａ", 1, 1, "Ｃｌ", 1, 1, 0, "ＮａＣｌ"},
    {"Ｃａ", 2, 1, "Ｃｌ", 1, 1, 0, "ＣａＣｌ2"},
    {"Ｎａ", 1, 1, "Ｏ", 2, 1, 0, "Ｎａ2Ｏ"},
    {"Ａｌ", 3, 1, "Ｏ", 2, 1, 0, "Ａｌ2Ｏ3"},
    {"Ａｌ", 3, 1, "ＳＯ4", 2, 2, 0, "Ａｌ2(ＳＯ4)3"},
    {"Ｃａ", 2, 1, "ＯＨ", 1, 2, 2, "Ｃａ(ＯＨ)2"},
    {"ＮＨ4", 1, 2, "ＳＯ4", 2, 2, 0, "(ＮＨ4)2ＳＯ4"},
    {"ＮＨ4", 1, 2, "Ｏ", 2, 1, 0, "(ＮＨ4)2Ｏ"},
    {"Ｎａ", 1, 1, "ＳＯ4", 2, 2, 0, "Ｎａ2ＳＯ4"},
    {"Ｎａ", 1, 1, "ＣＨ3ＣＯＯ", 1, 2, 1, "ＣＨ3ＣＯＯＮａ"},
    {"Ｃａ", 2, 1, "ＣＨ3ＣＯＯ", 1, 2, 1, "(ＣＨ3ＣＯＯ)2Ｃａ"},
    {"Ｈ", 1, 1, "ＣＨ3ＣＯＯ", 1, 2, 1, "ＣＨ3ＣＯＯＨ"}, // written anion first: no hydrogen correction
    {"Ｈ", 1, 1, "ＨＣＯ3", 1, 2, 0, "Ｈ2ＣＯ3"},
    {"Ｈ", 1, 1, "ＨＳＯ4", 1, 2, 0, "Ｈ2ＳＯ4"},
    {"Ｈ", 1, 1, "ＯＨ", 1, 2, 2, "Ｈ2Ｏ"},
    {"Ｈ", 1, 1, "Ｏ", 2, 1, 0, "Ｈ2Ｏ"},
    {"Ｈ", 1, 1, "ＨＡＢＣＤＥＦＧＨＩＪＫＬ", 1, 2, 0, "Ｈ2ＡＢＣＤＥＦＧＨＩＪ"}, // at most ten after Ｈ2
    {"Ｈｇ", 1, 1, "ＨＣＯ3", 1, 2, 0, "ＨｇＨＣＯ3"}, // only the cation Ｈ itself is corrected
    {"Ｍｇ", 2, 1, "ＳＯ4", 2, 2, 0, "ＭｇＳＯ4"},
    {"Ｓｎ", 4, 1, "Ｏ", 2, 1, 0, "Ｓｎ2Ｏ4"}, // counts are not reduced
    {"Ｎａ", 1, 1, "ＸＹ", 2, 2, 1, "(ＸＹ)1Ｎａ"}, // anion first with another charge writes the count 1
    {"ＮＨ4", 1, 2, "ＰＯ4", 3, 2, 0, "(ＮＨ4)3ＰＯ4"},
    // No rule covers these: the empty text.
    {"ＸＹ", 2, 2, "Ｃｌ", 1, 1, 0, ""},
    {"ＸＹ", 2, 2, "ＰＯ4", 3, 2, 0, ""},
    {"Ｃａ", 2, 3, "Ｃｌ", 1, 1, 0, ""},
    {"Ｃａ", 2, 1, "Ｃｌ", 1, 3, 0, ""},
};

struct NameCase
{
    const char *cation;
    short cationType2;
    const char *anion;
    short anionType1;
    short anionType2;
    const char *expected;
};

// Cation name, hydrogen code; anion name, type 1, type 2.
const NameCase kNames[] = {
    {"ナトリウム", 0, "塩化物", 1, 0, "塩化ナトリウム"},
    {"水素", 2, "酸化物", 1, 0, "水"},
    {"ナトリウム", 0, "硫酸", 2, 0, "硫酸ナトリウム"},
    {"水素", 2, "硫酸", 2, 0, "硫酸"},
    {"水素", 2, "炭酸水素", 2, 0, "炭酸"},
    {"カルシウム", 0, "水酸化物", 2, 2, "水酸化カルシウム"},
    {"水素", 2, "水酸化物", 2, 2, "水"},
    {"水素", 2, "塩化物", 1, 0, "塩化水素"},
    {"水素", 0, "酸化物", 1, 0, "水"},       // the joined text alone decides, not the hydrogen code
    {"水素", 2, "過酸化物", 1, 0, "過酸化水素"}, // only exactly 酸化水素 is water
    {"水素", 2, "酢酸", 2, 1, "酢酸"},
    {"ナトリウム", 0, "炭酸水素", 2, 0, "炭酸水素ナトリウム"},
    {"ナトリウム", 0, "硫酸", 2, 1, "硫酸ナトリウム"},
    {"ナトリウム", 0, "塩化物", 3, 0, ""},
    {"水素", 2, "塩化物", 0, 2, ""},
};

} // namespace

TEST(CompoundFormula, FollowsTheFormulaRules)
{
    for (const FormulaCase &c : kFormulas) {
        for (short hydrogenCode : {short(0), short(2)}) {
            EXPECT_EQ(lessons::shiki_make(u(c.cation), u(c.anion), c.cationCharge, c.anionCharge, c.cationType1, c.anionType1,
                                 hydrogenCode, c.anionType2),
                      u(c.expected))
                << c.cation << " " << c.cationCharge << " + " << c.anion << " " << c.anionCharge;
        }
    }
}

TEST(CompoundName, FollowsTheNameRules)
{
    for (const NameCase &c : kNames) {
        EXPECT_EQ(lessons::ionname_make(u(c.cation), u(c.anion), c.cationType2, c.anionType1, c.anionType2), u(c.expected))
            << c.cation << " + " << c.anion;
    }
}

TEST(CompoundName, AnAnionNameWithoutItsStemFailsWhereTheStemIsNeeded)
{
    EXPECT_THROW(lessons::ionname_make(u("ナトリウム"), u("硝酸"), 0, 1, 0), lessons::CompoundNameError);
    EXPECT_THROW(lessons::ionname_make(u("ナトリウム"), u("水酸化"), 0, 2, 2), lessons::CompoundNameError);
    try {
        lessons::ionname_make(u("水素"), u("硝酸"), 2, 1, 0);
        ADD_FAILURE() << "no failure";
    } catch (const lessons::CompoundNameError &error) {
        EXPECT_TRUE(error.text().contains(u("「硝酸」"))) << error.what();
    }
    // Where the stem is not needed, a name without "物" is fine.
    EXPECT_EQ(lessons::ionname_make(u("ナトリウム"), u("硝酸"), 0, 2, 0), u("硝酸ナトリウム"));
    EXPECT_EQ(lessons::ionname_make(u("水素"), u("硝酸"), 2, 2, 2), u("水"));
}
