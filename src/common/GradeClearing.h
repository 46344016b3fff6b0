#pragma once

namespace common {

// Deletes every grade record of one lesson (21 to 25) through the temporary stored query
// "YQ成績記録初期化"; reports its own failures. The query is removed again whether or not it
// ran; a query of that name that stood before is reported and left alone.
void ClearSeiseki(short lesson);

} // namespace common
