#pragma once

#include <vector>

namespace lessons {

// The answers the periodic-table lesson offers in its two lists, in the order they are listed.
// The region answers write their dots as they are stored in the questions, full-width "・" in
// the first ten and half-width "･" in the last three (the eleventh in half-width katakana too);
// the symbols are written in full-width letters.
const std::vector<const char *> &periodicRegionAnswers();
const std::vector<const char *> &periodicSymbolAnswers();

} // namespace lessons
