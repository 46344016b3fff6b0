/*
 * Shifts each UTF-16 unit of a typed answer by one fixed offset, Latin letters up to full-width
 * and the listed full-width digits, parentheses and plus down to ASCII, then trims the ends.
 */
#include "common/AnswerNormalizer.h"

#include "engine/TypedText.h"

namespace common {

namespace {

constexpr char16_t kFullWidthOffset = 0xFEE0; // 'A' + offset = 'Ａ'
constexpr char16_t kFullWidthPlus = 0xFF0B; // the question data write an ion's charge "+" (ＮＨ4+)

} // namespace

QString NormalizeAnswer(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Example: full-width '５' (0xFF15) less the offset is '5' (0x35); a full-width letter
        // matches neither branch and stays.
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            out += QChar(char16_t(u + kFullWidthOffset));
        else if (u == 0xFF08 || u == 0xFF09 || (u >= 0xFF10 && u <= 0xFF19) || u == kFullWidthPlus)
            out += QChar(char16_t(u - kFullWidthOffset));
        else
            out += c;
    }
    return engine::trimBlanks(out);
}

} // namespace common
