// The state of a stay in a lesson window, without a window: sets counted, points once per item
// and set, the marks that decide the all-right feedback.
#include "lessons/LessonProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// One step of a stay: a set cleared ('c'), counted ('n'), or item `item` marked right for `points` ('r').
struct Step
{
    char what;
    int item = 0;
    int points = 0;
};

// Each case replays its steps on a new LessonProgress and checks the set count, the score and each
// item's mark. allScored is checked against the marks themselves: true only when no mark is false.
TEST(LessonProgress, CountsSetsAndEachItemsPointsOncePerSet)
{
    const struct
    {
        const char *label;
        int items;
        std::vector<Step> steps;
        int setNumber;
        int score;
        std::vector<bool> marks;
    } cases[] = {
        {"a new stay", 3, {}, 0, 0, {false, false, false}},
        {"a set made", 3, {{'c'}, {'n'}}, 1, 0, {false, false, false}},
        {"two sets made without marking", 3, {{'c'}, {'n'}, {'c'}, {'n'}}, 2, 0, {false, false, false}},
        {"one item right", 3, {{'c'}, {'n'}, {'r', 1, 2}}, 1, 2, {false, true, false}},
        {"the same item right three times in a set", 3,
         {{'c'}, {'n'}, {'r', 0, 2}, {'r', 0, 2}, {'r', 0, 2}}, 1, 2, {true, false, false}},
        {"every item right, marked twice", 2, {{'c'}, {'n'}, {'r', 0, 1}, {'r', 1, 1}, {'r', 0, 1}, {'r', 1, 1}}, 1, 2,
         {true, true}},
        {"a new set clears the marks, keeps the score", 2, {{'c'}, {'n'}, {'r', 0, 1}, {'r', 1, 1}, {'c'}, {'n'}}, 2, 2,
         {false, false}},
        {"the next set earns again", 2,
         {{'c'}, {'n'}, {'r', 0, 2}, {'c'}, {'n'}, {'r', 0, 2}, {'r', 1, 2}}, 2, 6, {true, true}},
        {"a set that could not be read: marks cleared, not counted", 2, {{'c'}, {'n'}, {'r', 0, 1}, {'c'}}, 1, 1,
         {false, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        lessons::LessonProgress progress(c.items);
        for (const Step &step : c.steps) {
            switch (step.what) {
            // 'c' alone, as in the last case, clears the marks but leaves the count: set number 1
            // and score 1 remain.
            case 'c':
                progress.clearMarks();
                break;
            case 'n':
                progress.countSet();
                break;
            case 'r':
                progress.scoreRight(step.item, step.points);
                break;
            }
        }
        EXPECT_EQ(progress.setNumber(), c.setNumber);
        EXPECT_EQ(progress.score(), c.score);
        std::vector<bool> marks;
        for (int item = 0; item < progress.itemCount(); ++item)
            marks.push_back(progress.isScored(item));
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(progress.allScored(), std::find(marks.begin(), marks.end(), false) == marks.end());
    }
}

// scoreRight returns true only when it added points. The second right answer for item 1 in the
// same set adds nothing, so the score is 2 + 2 = 4 from the two items.
TEST(LessonProgress, TellsWhetherARightAnswerEarnedItsPoints)
{
    lessons::LessonProgress progress(2);
    progress.clearMarks();
    progress.countSet();
    EXPECT_TRUE(progress.scoreRight(1, 2));
    EXPECT_FALSE(progress.scoreRight(1, 2)) << "once per set";
    EXPECT_FALSE(progress.allScored());
    EXPECT_TRUE(progress.scoreRight(0, 2));
    EXPECT_TRUE(progress.allScored());
    EXPECT_EQ(progress.score(), 4);
}

} // namespace
