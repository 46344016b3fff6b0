#pragma once

#include <array>

namespace common {

// The numbers drawn since the list was last cleared, shared by the lessons that draw
// through PickQuestionNo. Positions 1 to 50 are used; position 0 stays unused.
struct DrawState
{
    static constexpr int kPositions = 50;
    short UsedCount = 1;                      // next position to fill
    std::array<short, kPositions + 1> UsedNo{}; // 0 where nothing was drawn since clearing

    void clear();
};

DrawState &drawState();

// Draws a question number in 1..count that is not in the list and appends it; the list
// starts afresh once `limit` numbers were drawn. Gives 0, after telling the user, when no
// number can be drawn.
short PickQuestionNo(short count, short limit);

} // namespace common
