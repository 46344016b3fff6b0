#pragma once

#include <QStringList>

class QLabel;

namespace platform {

// Makes a label of running text draw its lines broken where the text means them to
// (breakIntoLines): at its padding, its line breaks and its sentences, never inside a number
// with its counter. The label's text stays as it was given; only the drawing is broken.
void showAsRunningText(QLabel *label);

// The lines as such a label shows them, and the height they take: set closer where the box
// would otherwise cut its last line.
QStringList runningTextLines(const QLabel *label);
int runningTextHeight(const QLabel *label);

} // namespace platform
