#pragma once

#include <QString>

namespace common {

// The line break of every text the program joins from lines (two-line messages, hint texts):
// carriage return and line feed. A constant, so that text functions need no run-wide state.
inline constexpr QLatin1StringView kNewLine("\r\n");

} // namespace common
