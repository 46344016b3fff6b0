/*
 * Reads the time from one source that can be replaced, using the system clock while none is set,
 * and works out seconds since midnight from it.
 */
#include "platform/Clock.h"

#include <cmath>

namespace platform {

std::function<QDateTime()> Clock::s_source;

QDateTime Clock::now()
{
    return s_source ? s_source() : QDateTime::currentDateTime();
}

double Clock::secondsSinceMidnight()
{
    return now().time().msecsSinceStartOfDay() / 1000.0;
}

int Clock::wholeSecondsSinceMidnight()
{
    return wholeSecondsSinceMidnight(now());
}

int Clock::wholeSecondsSinceMidnight(const QDateTime &moment)
{
    // With the default rounding mode, 2500 ms rounds to 2 and 3500 ms rounds to 4.
    return static_cast<int>(std::nearbyint(moment.time().msecsSinceStartOfDay() / 1000.0));
}

void Clock::setSourceForTesting(std::function<QDateTime()> source)
{
    s_source = std::move(source);
}

} // namespace platform
