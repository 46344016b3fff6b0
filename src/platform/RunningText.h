#pragma once

#include <QStringList>

class QLabel;

namespace platform {

// Makes a word-wrapped label draw its lines broken between phrases (wrapIntoLines), never inside
// a word, in the label's alignment. The label's text stays as it was given; only the drawing is
// broken. Every word-wrapped label of a control table is drawn so.
void showAsWrappedText(QLabel *label);

// Makes a label of running text draw its lines broken where the text means them to
// (breakIntoLines): at its padding, its line breaks and its sentences, never inside a word.
// The label's text stays as it was given; only the drawing is broken.
void showAsRunningText(QLabel *label);

// The lines as such a label shows them, and the height they take: running text is set closer
// where the box would otherwise cut its last line.
QStringList shownLines(const QLabel *label);
int shownTextHeight(const QLabel *label);
// The width its lines may take.
int shownTextWidth(const QLabel *label);
// Whether the label draws its lines itself (one of the two kinds above).
bool drawsOwnLines(const QLabel *label);

} // namespace platform
