#pragma once

#include <QString>

namespace common {

// Brings a typed formula or element symbol into the form the question data use: Latin letters
// full-width (case kept), digits, parentheses and the plus sign half-width, blanks at both ends
// removed. Other signs stay as typed.
QString NormalizeAnswer(const QString &text);

} // namespace common
