#pragma once

#include "lessons/IonCompound.h"

#include <QString>

#include <array>

namespace engine {
class Database;
}

namespace lessons {

// The formulas lesson asks six questions a set, each with a cation and an anion of its own.
constexpr int kIonQuestions = 6;
using SixIons = std::array<Ion, kIonQuestions>;

// Six different numbers in 1..rows, drawn uniformly after reseeding the random source from the
// clock. `rows` is at least six.
std::array<short, kIonQuestions> drawSixIonNumbers(short rows);

// Six different rows drawn at random from the whole of an ion table (T_陽イオン or T_陰イオン),
// in the order drawn. A table of fewer than six rows is a Failure naming the table; an engine
// failure while reading is thrown as it is.
SixIons readSixIons(engine::Database &db, const QString &table);

} // namespace lessons
