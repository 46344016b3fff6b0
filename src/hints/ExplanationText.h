#pragma once

#include <QString>
#include <QStringList>

// The text of a hint window's explanation box: an empty first line, the parts with an empty line
// between every two, and a line break after the last.
QString explanationText(const QStringList &parts, const QString &newLine);
