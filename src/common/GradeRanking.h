#pragma once

#include <functional>

namespace common {

// Writes 順位 into every grade record of the lesson: competition ranking by 得点, highest
// first (90, 80, 80, 70 rank 1, 2, 2, 4). Holds the grade file's write lock from the read of the
// records to the last rank, so that no other copy changes a record in between; a copy saving
// meanwhile waits. The wait cursor shows at once, and a ranking that takes longer than about half
// a second shows the records done in a window (and so does a wait for another copy's lock).
// Reports its own failures; ranks stored before a failure stay stored. False when another copy
// held the grade file past the engine's wait: what would follow the ranking (the ranking query,
// the printing) would only wait as long again and fail the same way, so the caller stops there.
bool RankSeiseki(short lessonNo);

// Stores the lesson's best-twenty query under a newly drawn name "Q_成績ﾗﾝｷﾝｸﾞ<n>" and keeps
// the name in AppState's RankingQueryName; the query of the name before is deleted first.
void MakeRankingQuery(short lessonNo);

// Called by RankSeiseki after it has read the lesson's records and before it stores the first
// rank. Tests let another copy of the program sharing the grade file try to write there. Empty
// (the default): nothing is called.
void setRankingReadObserver(std::function<void()> observer);

} // namespace common
