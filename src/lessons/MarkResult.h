#pragma once

namespace lessons {

// What marking one answer item found.
enum class MarkResult {
    Right,
    Wrong,
    NotANumber, // the typed text cannot be read as a number: marking stops at this item
    NotMarked,  // nothing to compare (the item is left as it is)
};

} // namespace lessons
