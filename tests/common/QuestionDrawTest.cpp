/*
 * Tests PickQuestionNo, which draws numbers from 1 to a table's size without repeating any until a
 * limit is reached, keeping its list in the shared drawState. Each test clears that state before
 * and after, so draws never carry over between tests. A message box Recorder captures any box a
 * draw shows. The tests pin down the list's count, its restart at the limit, the spread of draws
 * and the zero returned when nothing is left.
 */
#include "common/QuestionDraw.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

class QuestionDrawTest : public ::testing::Test
{
protected:
    void SetUp() override { common::drawState().clear(); }
    void TearDown() override { common::drawState().clear(); }
    platform::MessageBox::Recorder boxes;
};

} // namespace

TEST_F(QuestionDrawTest, CrystalsTableOfTwentyShowsEachQuestionOnceInFiveSets)
{
    for (int round = 0; round < 20; ++round) {
        QSet<short> seen;
        for (int set = 0; set < 5; ++set) {
            QSet<short> inSet;
            for (int item = 0; item < 4; ++item) {
                const short n = common::PickQuestionNo(20, 20);
                ASSERT_GE(n, 1);
                ASSERT_LE(n, 20);
                inSet.insert(n);
                seen.insert(n);
            }
            EXPECT_EQ(inSet.size(), 4);
        }
        EXPECT_EQ(seen.size(), 20);
        // Twenty draws leave UsedCount at 21, because the list is kept from UsedNo[1] onward.
        EXPECT_EQ(common::drawState().UsedCount, 21);
        // The sixth set starts a new list.
        common::PickQuestionNo(20, 20);
        // The 21st draw with limit 20 restarts the list holding only itself, so UsedCount is 2.
        EXPECT_EQ(common::drawState().UsedCount, 2);
        common::drawState().clear();
    }
    EXPECT_TRUE(boxes.requests().isEmpty());
}

TEST_F(QuestionDrawTest, FortyDifferentDrawsThenTheListStartsAfresh)
{
    QSet<short> seen;
    for (int draw = 1; draw <= 40; ++draw) {
        const short before = common::drawState().UsedCount;
        seen.insert(common::PickQuestionNo(60, 40));
        EXPECT_EQ(common::drawState().UsedCount, before + 1);
    }
    EXPECT_EQ(seen.size(), 40);
    const short n = common::PickQuestionNo(60, 40);
    EXPECT_GE(n, 1);
    EXPECT_EQ(common::drawState().UsedCount, 2);
    EXPECT_EQ(common::drawState().UsedNo[1], n);
    EXPECT_EQ(common::drawState().UsedNo[2], 0);
}

TEST_F(QuestionDrawTest, DrawsAreSpreadOverAllNumbers)
{
    QVector<int> hits(11, 0);
    for (int i = 0; i < 5000; ++i) {
        common::drawState().clear();
        // Clearing before each draw makes every draw the first of a list, so the counts test the
        // spread alone; hits[0] would count failed draws.
        ++hits[common::PickQuestionNo(10, 50)];
    }
    EXPECT_EQ(hits[0], 0);
    for (int n = 1; n <= 10; ++n)
        EXPECT_GT(hits[n], 350) << n; // about 500 each
}

TEST_F(QuestionDrawTest, NoNumberLeftEndsWithZeroAndAMessage)
{
    // A table smaller than the caller's limit: once all are drawn, nothing is left.
    for (int i = 0; i < 5; ++i)
        EXPECT_GT(common::PickQuestionNo(5, 20), 0);
    EXPECT_EQ(common::PickQuestionNo(5, 20), 0);
    // Five draws leave 6, and the failed sixth leaves it there.
    EXPECT_EQ(common::drawState().UsedCount, 6) << "a failed draw does not advance the list";
    EXPECT_EQ(common::PickQuestionNo(0, 20), 0);
    ASSERT_EQ(boxes.requests().size(), 2);
    EXPECT_TRUE(boxes.requests()[0].title.size() > 0);
    EXPECT_EQ(boxes.requests()[0].icon, platform::MsgIcon::None);
}
