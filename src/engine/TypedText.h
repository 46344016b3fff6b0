#pragma once

#include <QString>

// Removes blanks from both ends: the ordinary space, the ideographic space (an input method in
// full-width mode types it) and the tab.
QString TrimBlanks(const QString &text);
