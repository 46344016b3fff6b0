/*
 * Formats the gap between two seconds-since-midnight counts as whole minutes.
 */
#include "common/LessonMinutes.h"

namespace common {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

} // namespace

QString lessonMinutesText(int lessonStartSeconds, int saveSeconds)
{
    int seconds = saveSeconds - lessonStartSeconds;
    // Start 86,000 and save 400 give -85,600, plus 86,400 is 800 seconds, so "13分".
    if (seconds < 0)
        seconds += kSecondsPerDay;
    return QString::number(seconds / 60) + QStringLiteral("分");
}

} // namespace common
