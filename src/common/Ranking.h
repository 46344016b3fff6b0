#pragma once

#include <functional>

// Writes 順位 into every grade record of the lesson: competition ranking by 得点, highest
// first (90, 80, 80, 70 rank 1, 2, 2, 4). Reports its own failures; ranks stored before a
// failure stay stored.
void RankSeiseki(short lessonNo);

// Stores the lesson's best-twenty query under a newly drawn name "Q_成績ﾗﾝｷﾝｸﾞ<n>" and keeps
// the name in AppState's RankingQueryName; the query of the name before is deleted first.
void MakeRankingQuery(short lessonNo);

// Called by RankSeiseki after it has read the lesson's records and before it stores the first
// rank. Tests change a record there from a second connection, as another copy of the program
// sharing the grade file would. Empty (the default): nothing is called.
void SetRankingReadObserver(std::function<void()> observer);
