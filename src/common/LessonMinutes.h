#pragma once

#include <QString>

namespace common {

// The time spent in a lesson window as the grade record keeps it: whole minutes (seconds
// dropped) followed by "分". A lesson opened before midnight and saved after it counts the
// minutes across midnight.
QString lessonMinutesText(int lessonStartSeconds, int saveSeconds);

} // namespace common
