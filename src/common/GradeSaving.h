#pragma once

#include <QString>

namespace common {

// The learner as the player window holds them: school year, class, number and name, as typed.
struct PlayerEntry
{
    QString year;
    QString klass;
    QString number;
    QString name;
};

// Appends one grade record of the lesson: the player as entered, the score of the stay in the
// lesson window, today's date and the whole minutes since the lesson window opened. Tells the user
// how it went; nothing is stored when it fails.
void SaveSeiseki(const PlayerEntry &player, int score, short lessonNo, const QString &lessonName);

} // namespace common
