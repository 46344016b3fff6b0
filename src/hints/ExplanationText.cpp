/*
 * For example, parts a and b give newLine, a, newLine, newLine, b, newLine.
 */
#include "hints/ExplanationText.h"

QString explanationText(const QStringList &parts, const QString &newLine)
{
    return newLine + parts.join(newLine + newLine) + newLine;
}
