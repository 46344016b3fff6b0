#pragma once

#include "lessons/MarkResult.h"

#include <QString>

#include <optional>

// Reads the whole typed text as a decimal number. Blanks around it, a sign, leading zeros and
// a fractional part are accepted, and full-width digits read as digits: "8", "08", "8.0",
// " 8" and "８" are all 8. The empty text, a text of blanks, letters, exponents and anything
// else give no number.
std::optional<double> ReadDecimalAnswer(const QString &text);

// Marks a typed number against the expected whole number, as numbers: "08" is right for 8,
// "8.5" is not.
MarkResult MarkNumericAnswer(const QString &typed, double expected);
