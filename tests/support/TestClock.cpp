/*
 * While the object lives, the program clock reads m_now; afterwards the source is cleared.
 */
#include "support/TestClock.h"

#include "platform/Clock.h"

TestClock::TestClock(const QDateTime &start) : m_now(start)
{
    platform::Clock::setSourceForTesting([this] { return m_now; });
}

TestClock::~TestClock()
{
    platform::Clock::setSourceForTesting(nullptr);
}
