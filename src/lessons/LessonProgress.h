#pragma once

#include <vector>

namespace lessons {

// One stay in a lesson window: how many sets were made, the score, and which answer items of
// the set on show have earned their points. The window's counters only show it.
class LessonProgress
{
public:
    explicit LessonProgress(int items = 0) : m_scored(std::size_t(items), false) {}

    int setNumber() const { return m_setNumber; }
    int score() const { return m_score; }
    int itemCount() const { return int(m_scored.size()); }
    bool isScored(int item) const { return m_scored.at(std::size_t(item)); }
    bool allScored() const;

    // A new set is on its way: no item of it has earned anything yet.
    void clearMarks();
    // The new set was read and shown.
    void countSet() { ++m_setNumber; }
    // Item `item` was marked right: its points count the first time in a set. True when they did.
    bool scoreRight(int item, int points);

private:
    int m_setNumber = 0;
    int m_score = 0;
    std::vector<bool> m_scored;
};

} // namespace lessons
