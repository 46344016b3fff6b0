#pragma once

#include "platform/EventGuard.h"

#include <QString>

namespace lessons {

// One row of the ion tables T_陽イオン and T_陰イオン, as the formulas lesson keeps it.
struct Ion
{
    QString formula;  // ｲｵﾝ式1: letters full width, digits half width, no charge
    QString mark;     // ｲｵﾝ式2: the charge mark shown small beside the formula
    short charge = 0; // ｲｵﾝ価: the size of the charge, without sign
    QString name;     // ｲｵﾝ名: without the word イオン
    short type1 = 0;  // ｲｵﾝﾀｲﾌﾟ1: 1 one atom, 2 a group of atoms
    short type2 = 0;  // ｲｵﾝﾀｲﾌﾟ2: cation 2 the hydrogen ion; anion 1 written first, 2 hydroxide kind
};

// The compound name needs the part of an anion name before "物", and the name holds none.
class CompoundNameError : public platform::Failure
{
public:
    explicit CompoundNameError(const QString &anionName);
};

// The Japanese name of the compound of a cation (name PN, hydrogen code PT2) and an anion
// (name MN, codes MT1 and MT2): 塩化ナトリウム, 硫酸, 水 ... The empty text for an anion code
// MT1 other than 1 and 2. Throws CompoundNameError where the name needs MN's part before "物"
// and MN holds no "物".
QString ionname_make(const QString &PN, const QString &MN, short PT2, short MT1, short MT2);

// The composition formula of the compound of a cation (formula PS, charge PK, type PT1) and
// an anion (MS, MK, MT1, MT2): ＮａＣｌ, Ａｌ2(ＳＯ4)3, Ｈ2Ｏ ... The empty text where no rule
// covers the pair. PT2 is taken and not used. Never fails.
QString shiki_make(const QString &PS, const QString &MS, short PK, short MK, short PT1, short MT1, short PT2,
                   short MT2);

// The same two for a pair of table rows.
QString compoundName(const Ion &cation, const Ion &anion);
QString compoundFormula(const Ion &cation, const Ion &anion);

} // namespace lessons
