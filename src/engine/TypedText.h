#pragma once

#include <QString>

#include <optional>

namespace engine {

// What the user types, as the engine's field rules and the lessons' marking read it.

// Removes blanks from both ends: the ordinary space, the ideographic space (an input method in
// full-width mode types it) and the tab.
QString trimBlanks(const QString &text);

// Full-width digits, signs and point, as typed through an input method, as their ASCII forms;
// other characters stay.
QString narrowDigits(const QString &text);

// Reads the whole typed text as a decimal number: blanks around it, a sign, leading zeros and a
// fractional part are accepted, and full-width digits read as digits: "8", "08", "8.0", " 8" and
// "８" are all 8. The empty text, a text of blanks, letters, exponents and anything else give no
// number.
std::optional<double> readDecimal(const QString &text);

} // namespace engine
