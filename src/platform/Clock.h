#pragma once

#include <QDateTime>

#include <functional>

namespace platform {

// The run-wide clock. Tests may put it at a time of their choosing.
class Clock
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    // Seconds since midnight, fractions included.
    static double secondsSinceMidnight();
    // The same, rounded to the nearest whole second (a half to the even neighbour).
    static int wholeSecondsSinceMidnight();
    // The same for a given moment of the clock.
    static int wholeSecondsSinceMidnight(const QDateTime &moment);

    static void setSourceForTesting(std::function<QDateTime()> source);

private:
    static std::function<QDateTime()> s_source;
};

} // namespace platform
