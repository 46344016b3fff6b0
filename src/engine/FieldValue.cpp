/*
 * Reads a stored value as the type a caller asks for, throwing engine errors instead of giving a
 * default. requireValue rejects a missing value first. numberOf then parses text or converts other
 * types, and wholeNumberIn rounds the result and checks the target integer's range before the
 * narrowing cast.
 */
#include "engine/FieldValue.h"

#include "engine/EngineError.h"

#include <cmath>

namespace engine {

namespace {

void requireValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        throw EngineError::of(ErrorNo::InvalidUseOfNull);
}

double numberOf(const QVariant &value)
{
    requireValue(value);
    bool ok = false;
    // Text is trimmed first, so blanks around a number are accepted.
    const double number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                                : value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        throw EngineError::of(ErrorNo::TypeMismatch);
    return number;
}

long long wholeNumberIn(const QVariant &value, double low, double high)
{
    // For example, 32767.4 rounds to 32767 and fits toInt16, but 32767.5 rounds to the even 32768
    // and throws 6.
    const double rounded = std::nearbyint(numberOf(value)); // halves to the even neighbour
    if (rounded < low || rounded > high)
        throw EngineError::of(ErrorNo::Overflow);
    return static_cast<long long>(rounded);
}

} // namespace

short toInt16(const QVariant &value)
{
    return static_cast<short>(wholeNumberIn(value, -32768.0, 32767.0));
}

int toInt32(const QVariant &value)
{
    return static_cast<int>(wholeNumberIn(value, -2147483648.0, 2147483647.0));
}

double toDouble(const QVariant &value)
{
    return numberOf(value);
}

QString toText(const QVariant &value)
{
    requireValue(value);
    // With 15 significant digits, 0.1 reads as "0.1" rather than its full binary expansion.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

QDate toDate(const QVariant &value)
{
    requireValue(value);
    const QDate date = value.typeId() == QMetaType::QDate ? value.toDate()
                                                           : QDate::fromString(value.toString(), Qt::ISODate);
    if (!date.isValid())
        throw EngineError::of(ErrorNo::TypeMismatch);
    return date;
}

} // namespace engine
