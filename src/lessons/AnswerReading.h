#pragma once

#include "lessons/MarkResult.h"

#include <QString>

namespace lessons {

// Marks a typed number against the expected whole number, as numbers: "08" is right for 8,
// "8.5" is not; a text that is no decimal number is NotANumber.
MarkResult markNumericAnswer(const QString &typed, double expected);

} // namespace lessons
