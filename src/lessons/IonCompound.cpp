#include "lessons/IonCompound.h"

namespace lessons {

namespace {

// A test on one type code: any value, or one value, or every value but one.
struct CodeTest
{
    enum Kind { Any, Equals, Differs } kind;
    short value;

    bool holds(short code) const
    {
        return kind == Any || (kind == Equals) == (code == value);
    }
};

constexpr CodeTest anyCode{CodeTest::Any, 0};
constexpr CodeTest is(short value) { return {CodeTest::Equals, value}; }
constexpr CodeTest isNot(short value) { return {CodeTest::Differs, value}; }

// How a name is put together from the anion name MN and the cation name PN.
enum class NameKind {
    StemThenCationOrWater, // MN before "物", then PN; 酸化水素 is called 水
    AnionThenCation,       // MN, then PN
    AnionCutAtHydrogen,    // MN before "水素": the acid
    StemThenCation,        // MN before "物", then PN
    Water,
    NoName,
};

struct NameRule
{
    CodeTest mt1;
    CodeTest mt2;
    CodeTest pt2;
    NameKind kind;
};

// The first row whose codes hold gives the name.
constexpr NameRule kNameRules[] = {
    {is(1), anyCode, anyCode, NameKind::StemThenCationOrWater},
    {is(2), isNot(2), isNot(2), NameKind::AnionThenCation},
    {is(2), isNot(2), is(2), NameKind::AnionCutAtHydrogen},
    {is(2), is(2), isNot(2), NameKind::StemThenCation},
    {is(2), is(2), is(2), NameKind::Water},
    {anyCode, anyCode, anyCode, NameKind::NoName},
};

// A yes-or-no test on a pair: either answer, or the one given.
enum class Test { Any, Yes, No };

bool holds(Test test, bool answer)
{
    return test == Test::Any || (test == Test::Yes) == answer;
}

struct FormulaRule
{
    Test sameCharge;  // PK = MK
    Test anionFirst;  // MT2 = 1
    CodeTest pt1;
    CodeTest mt1;
    Test cationOne;   // PK = 1
    Test anionOne;    // MK = 1
    // P: the cation formula PS, M: the anion formula MS, p: the count PK, m: the count MK;
    // parentheses stand for themselves.
    const char *pattern;
    bool hydrogenCorrections;
};

// The first row whose tests hold gives the formula; no row holding gives the empty text.
constexpr FormulaRule kFormulaRules[] = {
    {Test::Yes, Test::No, anyCode, anyCode, Test::Any, Test::Any, "PM", true},
    {Test::Yes, Test::Yes, anyCode, anyCode, Test::Any, Test::Any, "MP", false},
    {Test::No, Test::Yes, anyCode, anyCode, Test::Any, Test::Any, "(M)pP", false},
    {Test::No, Test::No, is(1), is(1), Test::No, Test::No, "PmMp", false},
    {Test::No, Test::No, is(1), is(1), Test::Yes, Test::No, "PmM", false},
    {Test::No, Test::No, is(1), is(1), Test::No, Test::Yes, "PMp", false},
    {Test::No, Test::No, is(2), is(1), Test::Yes, Test::No, "(P)mM", false},
    {Test::No, Test::No, is(1), is(2), Test::No, Test::No, "Pm(M)p", false},
    {Test::No, Test::No, is(1), is(2), Test::Yes, Test::No, "PmM", false},
    {Test::No, Test::No, is(1), is(2), Test::No, Test::Yes, "P(M)p", false},
    {Test::No, Test::No, is(2), is(2), Test::Yes, Test::No, "(P)mM", false},
};

const QString kHydrogen = QStringLiteral("Ｈ");

// The text up to, and not including, the first `mark`; the whole text when it holds none.
QString before(const QString &text, const QString &mark)
{
    const int at = text.indexOf(mark);
    return at < 0 ? text : text.left(at);
}

QString stemOf(const QString &anionName)
{
    const QString thing = QStringLiteral("物");
    if (!anionName.contains(thing))
        throw CompoundNameError(anionName);
    return before(anionName, thing);
}

QString fillPattern(const char *pattern, const QString &PS, const QString &MS, short PK, short MK)
{
    QString formula;
    for (const char *token = pattern; *token; ++token) {
        switch (*token) {
        case 'P': formula += PS; break;
        case 'M': formula += MS; break;
        case 'p': formula += QString::number(PK); break;
        case 'm': formula += QString::number(MK); break;
        default: formula += QLatin1Char(*token); break;
        }
    }
    return formula;
}

// Hydrogen with an anion that starts with hydrogen (an acid such as Ｈ2ＣＯ3), and hydrogen with
// the hydroxide ion (water).
QString correctHydrogen(const QString &formula, const QString &PS, const QString &MS)
{
    QString corrected = formula;
    if (PS == kHydrogen && MS.left(1) == kHydrogen)
        corrected = QStringLiteral("Ｈ2") + MS.mid(1, 10);
    if (PS == kHydrogen && MS == QStringLiteral("ＯＨ"))
        corrected = QStringLiteral("Ｈ2Ｏ");
    return corrected;
}

} // namespace

CompoundNameError::CompoundNameError(const QString &anionName)
    : platform::Failure(QStringLiteral("陰イオンの名前「%1」に「物」がないため、化合物の名前を作れません。").arg(anionName))
{
}

QString ionname_make(const QString &PN, const QString &MN, short PT2, short MT1, short MT2)
{
    for (const NameRule &rule : kNameRules) {
        if (!rule.mt1.holds(MT1) || !rule.mt2.holds(MT2) || !rule.pt2.holds(PT2))
            continue;
        switch (rule.kind) {
        case NameKind::StemThenCationOrWater: {
            const QString name = stemOf(MN) + PN;
            return name == QStringLiteral("酸化水素") ? QStringLiteral("水") : name;
        }
        case NameKind::AnionThenCation: return MN + PN;
        case NameKind::AnionCutAtHydrogen: return before(MN, QStringLiteral("水素"));
        case NameKind::StemThenCation: return stemOf(MN) + PN;
        case NameKind::Water: return QStringLiteral("水");
        case NameKind::NoName: return QString();
        }
    }
    return QString();
}

QString shiki_make(const QString &PS, const QString &MS, short PK, short MK, short PT1, short MT1, short /*PT2*/,
                   short MT2)
{
    for (const FormulaRule &rule : kFormulaRules) {
        if (holds(rule.sameCharge, PK == MK) && holds(rule.anionFirst, MT2 == 1) && rule.pt1.holds(PT1)
            && rule.mt1.holds(MT1) && holds(rule.cationOne, PK == 1) && holds(rule.anionOne, MK == 1)) {
            const QString formula = fillPattern(rule.pattern, PS, MS, PK, MK);
            return rule.hydrogenCorrections ? correctHydrogen(formula, PS, MS) : formula;
        }
    }
    return QString();
}

QString compoundName(const Ion &cation, const Ion &anion)
{
    return ionname_make(cation.name, anion.name, cation.type2, anion.type1, anion.type2);
}

QString compoundFormula(const Ion &cation, const Ion &anion)
{
    return shiki_make(cation.formula, anion.formula, cation.charge, anion.charge, cation.type1, anion.type1,
                      cation.type2, anion.type2);
}

} // namespace lessons
