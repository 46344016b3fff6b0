/*
 * Turns values given for a field into what the file stores, and stored values back into what
 * callers read. The column's declared type picks the field kind; storedValueFor then applies that
 * kind's rule, rounding and range-checking whole numbers, parsing decimals and dates from text,
 * and throwing the engine error each rule calls for. readValueOf undoes the one change made on
 * writing: dates are stored as ISO text and read back as QDate. The helpers in the unnamed
 * namespace serve storedValueFor alone.
 */
#include "engine/FieldKind.h"

#include "engine/EngineError.h"
#include "engine/TypedText.h"

#include <QDate>

#include <cmath>
#include <limits>

namespace engine {

namespace {

// readDecimal in the form the conversions below ask for.
bool parseDecimal(const QString &text, double &value)
{
    const std::optional<double> number = readDecimal(text);
    if (number)
        value = *number;
    return number.has_value();
}

QVariant wholeNumber(const FieldInfo &field, const QVariant &value)
{
    double number = 0;
    bool ok = false;
    // Text goes through readDecimal rather than QVariant's own conversion. A type that cannot
    // become a double leaves ok false and ends in 3421.
    if (value.typeId() == QMetaType::QString)
        ok = parseDecimal(value.toString(), number);
    else if (value.canConvert<double>()) {
        number = value.toDouble(&ok);
    }
    if (!ok || !std::isfinite(number))
        throw EngineError::of(ErrorNo::ConversionError, field.name);
    const double rounded = std::nearbyint(number); // halves to the even neighbour
    // The range follows the kind. For example, 32767.6 rounds to 32768, which overflows an Int16
    // (3349) but fits an Int32.
    const double low = field.kind == FieldKind::Int16 ? -32768.0 : -2147483648.0;
    const double high = field.kind == FieldKind::Int16 ? 32767.0 : 2147483647.0;
    if (rounded < low || rounded > high)
        throw EngineError::of(ErrorNo::FieldOverflow, field.name);
    // Both whole-number kinds are stored as a 64-bit integer; the range check above keeps the cast
    // exact.
    return static_cast<qlonglong>(rounded);
}

QDate dateFromText(const QString &text)
{
    const QString t = narrowDigits(trimBlanks(text));
    // Parts are read as year, month, day in that order, whichever separator is used. Anything
    // other than three parts is no date.
    const QStringList parts = t.split(QLatin1Char(t.contains(QLatin1Char('-')) ? '-' : '/'));
    if (parts.size() != 3)
        return {};
    bool okY = false, okM = false, okD = false;
    int year = parts[0].toInt(&okY);
    const int month = parts[1].toInt(&okM);
    const int day = parts[2].toInt(&okD);
    if (!okY || !okM || !okD)
        return {};
    if (parts[0].size() <= 2)
        year += year < 30 ? 2000 : 1900; // two-digit years: 00-29 this century, 30-99 the last
    // An impossible month or day gives an invalid QDate, which storedValueFor turns into 3421.
    return QDate(year, month, day);
}

} // namespace

FieldKind fieldKindOfDeclaredType(const QString &declaredType)
{
    // The checks run in order and the first match wins. "SMALLINT" contains INT but is caught as
    // Int16 first; every other name containing INT, such as "INTEGER" or "BIGINT", is Int32.
    const QString t = declaredType.trimmed().toUpper();
    if (t == QLatin1String("SMALLINT") || t == QLatin1String("SHORT") || t == QLatin1String("INT2"))
        return FieldKind::Int16;
    if (t.contains(QLatin1String("INT")) || t == QLatin1String("LONG"))
        return FieldKind::Int32;
    if (t == QLatin1String("DOUBLE") || t == QLatin1String("REAL") || t == QLatin1String("FLOAT"))
        return FieldKind::Double;
    if (t == QLatin1String("DATE") || t == QLatin1String("DATETIME"))
        return FieldKind::Date;
    if (t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("CHAR")))
        return FieldKind::Text;
    return FieldKind::Other;
}

QVariant storedValueFor(const FieldInfo &field, const QVariant &value)
{
    // A null QString is not treated as no value. It goes on to the kind's conversion, where a text
    // field stores it as the empty text, or refuses it with 3315 when required.
    if (value.isNull() && value.typeId() != QMetaType::QString) {
        if (field.required)
            throw EngineError::of(ErrorNo::FieldRequired, field.name);
        return QVariant();
    }
    switch (field.kind) {
    case FieldKind::Int16:
    case FieldKind::Int32:
        return wholeNumber(field, value);
    case FieldKind::Double: {
        double number = 0;
        bool ok = value.typeId() == QMetaType::QString ? parseDecimal(value.toString(), number)
                                                         : (number = value.toDouble(&ok), ok);
        if (!ok)
            throw EngineError::of(ErrorNo::ConversionError, field.name);
        return number;
    }
    case FieldKind::Date: {
        const QDate date = value.typeId() == QMetaType::QDate ? value.toDate()
                                                               : dateFromText(value.toString());
        if (!date.isValid())
            throw EngineError::of(ErrorNo::ConversionError, field.name);
        // Stored as yyyy-MM-dd text, the form readValueOf parses back.
        return date.toString(Qt::ISODate);
    }
    case FieldKind::Text: {
        const QString text = value.toString();
        // Only a required field refuses the empty text; an optional one stores it.
        if (text.isEmpty() && field.required)
            throw EngineError::of(ErrorNo::ZeroLengthText, field.name);
        return text;
    }
    case FieldKind::Other:
        break;
    }
    // Kinds without a rule are stored exactly as given.
    return value;
}

QVariant readValueOf(FieldKind kind, const QVariant &stored)
{
    // A null stored date stays null rather than becoming an invalid QDate.
    if (kind == FieldKind::Date && !stored.isNull())
        return QDate::fromString(stored.toString(), Qt::ISODate);
    return stored;
}

} // namespace engine
