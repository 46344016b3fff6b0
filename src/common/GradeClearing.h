#pragma once

#include <vector>

namespace common {

// Deletes every grade record of one lesson (21 to 25) through the temporary stored query
// "YQ成績記録初期化"; reports its own failures. The query is removed again whether or not it
// ran; a query of that name that stood before is reported and left alone.
void ClearSeiseki(short lesson);

// Clears the lessons one after another, as ClearSeiseki does each, showing the wait while another
// copy of the program holds the grade file. Stops at the first lesson that cannot be cleared: that
// lesson and the ones after it stay as they were, and one message says so, with the reason.
// False after such a failure.
bool clearLessons(const std::vector<short> &lessons);

} // namespace common
