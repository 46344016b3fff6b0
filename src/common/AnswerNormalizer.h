#pragma once

#include <QString>

namespace common {

// Brings a typed formula or element symbol into the form the question data use: Latin letters
// full-width (case kept), digits and parentheses half-width, blanks at both ends removed.
QString NormalizeAnswer(const QString &text);

} // namespace common
