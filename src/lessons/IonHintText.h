#pragma once

#include "lessons/IonCompound.h"

#include <QString>

namespace lessons {

// What the ion hint of one question shows: how the compound splits into its two ions.
struct IonHintText
{
    QString sentence;       // ionname(0): "…イオンと…イオンに電離する"
    QString cationFormula;  // ionini1(0)
    QString cationMark;     // ionini2(0)
    QString anionFormula;   // ionini1(1)
    QString anionMark;      // ionini2(1)
    QString ratio;          // hintLabel(1): cations to anions, the anion's charge first
};

// The hint texts of the question that pairs `cation` with `anion`. Hydrogen with the oxide ion
// (water) is explained as hydrogen and hydroxide ions.
IonHintText ionHintText(const Ion &cation, const Ion &anion);

} // namespace lessons
