/*
 * Keeps the running score and a per-item flag for the current set, so an item's points count once
 * until clearMarks starts a new set.
 */
#include "lessons/LessonProgress.h"

#include <algorithm>

namespace lessons {

bool LessonProgress::allScored() const
{
    return std::all_of(m_scored.begin(), m_scored.end(), [](bool scored) { return scored; });
}

void LessonProgress::clearMarks()
{
    std::fill(m_scored.begin(), m_scored.end(), false);
}

bool LessonProgress::scoreRight(int item, int points)
{
    // A repeated right answer adds nothing, and isScored throws for an out-of-range item.
    if (isScored(item))
        return false;
    m_scored.at(std::size_t(item)) = true;
    m_score += points;
    return true;
}

} // namespace lessons
