#include "lessons/AnswerReading.h"

#include <QRegularExpression>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0x3000);
}

// Full-width digits, point and signs as their half-width forms; other characters stay.
QChar halfWidth(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0xFF10 && u <= 0xFF19)
        return QChar(char16_t(u - 0xFF10 + '0'));
    switch (u) {
    case 0xFF0E: return QLatin1Char('.');
    case 0xFF0B: return QLatin1Char('+');
    case 0xFF0D: return QLatin1Char('-');
    case 0x2212: return QLatin1Char('-');
    default: return c;
    }
}

} // namespace

std::optional<double> ReadDecimalAnswer(const QString &text)
{
    int begin = 0;
    int end = int(text.size());
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    QString number;
    number.reserve(end - begin);
    for (int i = begin; i < end; ++i)
        number.append(halfWidth(text.at(i)));

    static const QRegularExpression decimal(QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!decimal.match(number).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

MarkResult MarkNumericAnswer(const QString &typed, double expected)
{
    const std::optional<double> number = ReadDecimalAnswer(typed);
    if (!number)
        return MarkResult::NotANumber;
    return *number == expected ? MarkResult::Right : MarkResult::Wrong;
}
