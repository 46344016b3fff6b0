/*
 * Converts a stored answer to the width a learner types by shifting each character of one
 * printable range by a fixed offset into the other, leaving all other characters, space among
 * them, as they are.
 */
#include "TypedWidths.h"

namespace {

// The printable ASCII characters and their full-width forms lie this far apart.
constexpr char16_t kFullWidthOffset = 0xFEE0;

bool isHalfWidthPrintable(char16_t u)
{
    return u >= 0x21 && u <= 0x7E;
}

bool isFullWidthPrintable(char16_t u)
{
    return u >= 0xFF01 && u <= 0xFF5E;
}

} // namespace

QString halfWidthTyped(const QString &stored)
{
    QString typed;
    for (const QChar c : stored)
        typed += isFullWidthPrintable(c.unicode()) ? QChar(char16_t(c.unicode() - kFullWidthOffset)) : c;
    return typed;
}

QString fullWidthTyped(const QString &stored)
{
    QString typed;
    for (const QChar c : stored)
        typed += isHalfWidthPrintable(c.unicode()) ? QChar(char16_t(c.unicode() + kFullWidthOffset)) : c;
    return typed;
}
