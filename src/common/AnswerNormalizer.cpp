#include "common/AnswerNormalizer.h"

namespace {

constexpr char16_t kFullWidthOffset = 0xFEE0; // 'A' + offset = 'Ａ'

bool isTrimmedBlank(QChar c)
{
    // The ideographic space counts too: an input method in full-width mode types it.
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}

} // namespace

QString NormalizeAnswer(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            out += QChar(char16_t(u + kFullWidthOffset));
        else if (u == 0xFF08 || u == 0xFF09 || (u >= 0xFF10 && u <= 0xFF19))
            out += QChar(char16_t(u - kFullWidthOffset));
        else
            out += c;
    }
    int start = 0;
    int end = out.size();
    while (start < end && isTrimmedBlank(out.at(start)))
        ++start;
    while (end > start && isTrimmedBlank(out.at(end - 1)))
        --end;
    return out.mid(start, end - start);
}
