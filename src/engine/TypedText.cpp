/*
 * Reads what the user types. Blanks are trimmed from both ends, and full-width digits, point and
 * signs are narrowed to ASCII. readDecimal does both, then accepts the text only when the whole of
 * it matches a plain decimal pattern.
 */
#include "engine/TypedText.h"

#include <QRegularExpression>

namespace engine {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x3000) || c == QLatin1Char('\t');
}

QChar narrowed(QChar c)
{
    const char16_t u = c.unicode();
    // U+FF10 to U+FF19 are the full-width digits: U+FF18 gives 0xFF18 - 0xFF10 + '0' = '8'.
    if (u >= 0xFF10 && u <= 0xFF19)
        return QChar(char16_t(u - 0xFF10 + '0'));
    switch (u) {
    case 0xFF0E: return QLatin1Char('.');
    case 0xFF0B: return QLatin1Char('+');
    case 0xFF0D: return QLatin1Char('-');
    // The minus sign U+2212 reads as a hyphen-minus too.
    case 0x2212: return QLatin1Char('-');
    default: return c;
    }
}

} // namespace

QString trimBlanks(const QString &text)
{
    int start = 0;
    int end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    // The end < start guard keeps an all-blank text from being scanned twice; it gives the empty
    // string.
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString narrowDigits(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(narrowed(c));
    return out;
}

std::optional<double> readDecimal(const QString &text)
{
    const QString number = narrowDigits(trimBlanks(text));
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!decimal.match(number).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace engine
