#pragma once

#include <QString>

class QWidget;

// Appends one grade record of the lesson: the player from F_Player's four boxes, the score
// from the caption of `window`'s label "Scor", today's date and the whole minutes since the
// lesson window opened. Tells the user how it went; nothing is stored when it fails.
void SaveSeiseki(QWidget *window, short lessonNo, const QString &lessonName);
