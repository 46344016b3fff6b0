/*
 * Draws question numbers without repeats, keeping them in one process-wide DrawState.
 * PickQuestionNo clears the list once limit numbers were drawn, refuses when 1..count is used up,
 * then redraws until a number is not listed and appends it.
 */
#include "common/QuestionDraw.h"

#include "engine/EngineError.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"

#include <QString>

#include <cmath>

namespace common {

void DrawState::clear()
{
    // Position 0 stays unused, so the next fill position after clearing is 1.
    UsedCount = 1;
    UsedNo.fill(0);
}

DrawState &drawState()
{
    static DrawState state;
    return state;
}

namespace {

bool isInList(const DrawState &state, short number)
{
    for (int j = 1; j < state.UsedCount; ++j) {
        if (state.UsedNo[j] == number)
            return true;
    }
    return false;
}

// True when every number of 1..count already stands in the list.
bool noneLeft(const DrawState &state, short count)
{
    int distinctInRange = 0;
    for (int j = 1; j < state.UsedCount; ++j) {
        if (state.UsedNo[j] >= 1 && state.UsedNo[j] <= count)
            ++distinctInRange; // the list never holds a number twice
    }
    // With count 3 and list {2, 3, 1} the tally is 3, so nothing is left; listed numbers above
    // count are not counted.
    return distinctInRange >= count;
}

} // namespace

short PickQuestionNo(short count, short limit)
{
    DrawState &state = drawState();
    platform::Random::reseedFromClock();
    if (state.UsedCount > limit)
        state.clear();
    if (state.UsedCount < 1 || state.UsedCount > DrawState::kPositions) {
        platform::MessageBox::showError(engine::EngineError::of(engine::ErrorNo::IndexOutOfRange));
        return 0;
    }
    if (count < 1 || noneLeft(state, count)) {
        platform::MessageBox::showError(QStringLiteral("出題できる問題が残っていません。"));
        return 0;
    }
    short candidate;
    do {
        // With count 10 and r 0.37, floor(3.7) is 3, so the candidate is 4.
        candidate = static_cast<short>(1 + std::floor(count * platform::Random::next()));
        if (candidate > count) // guards the rounding of count * r just below 1
            candidate = count;
    } while (isInList(state, candidate));
    state.UsedNo[state.UsedCount] = candidate;
    ++state.UsedCount;
    return candidate;
}

} // namespace common
