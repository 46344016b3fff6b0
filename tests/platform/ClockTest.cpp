// The program's clock.
#include "platform/Clock.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

TEST(Clock, WholeSecondsRoundHalvesToTheEvenNeighbour)
{
    const struct
    {
        int msecs;
        int expected;
    } cases[] = {{0, 0}, {1499, 1}, {1500, 2}, {2500, 2}, {3500, 4}, {86399499, 86399}, {86399500, 86400}};
    TestClock clock{QDateTime(QDate(2026, 12, 14), QTime(0, 0))};
    for (const auto &c : cases) {
        clock.set(QDateTime(QDate(2026, 12, 14), QTime::fromMSecsSinceStartOfDay(c.msecs)));
        EXPECT_EQ(platform::Clock::wholeSecondsSinceMidnight(), c.expected) << c.msecs;
    }
}
