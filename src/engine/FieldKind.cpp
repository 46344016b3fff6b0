#include "engine/FieldKind.h"

#include "engine/EngineError.h"

#include <QDate>

#include <cmath>
#include <limits>

namespace engine {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x3000) || c == QLatin1Char('\t');
}

// Full-width digits, signs and point as typed through an input method read as their ASCII forms.
QString narrowed(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            out += QChar(u - 0xFF10 + '0');
        else if (u == 0xFF0D || u == 0x2212)
            out += QLatin1Char('-');
        else if (u == 0xFF0B)
            out += QLatin1Char('+');
        else if (u == 0xFF0E)
            out += QLatin1Char('.');
        else
            out += c;
    }
    int start = 0;
    int end = out.size();
    while (start < end && isBlank(out.at(start)))
        ++start;
    while (end > start && isBlank(out.at(end - 1)))
        --end;
    return out.mid(start, end - start);
}

// A decimal number as text: optional sign, digits, optional fraction. Nothing else.
bool parseDecimal(const QString &text, double &value)
{
    const QString t = narrowed(text);
    if (t.isEmpty())
        return false;
    int i = 0;
    if (t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-'))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t.at(i).isDigit() && t.at(i).unicode() < 0x80)
            ++digits;
        else if (t.at(i) == QLatin1Char('.') && !point)
            point = true;
        else
            return false;
    }
    if (digits == 0)
        return false;
    bool ok = false;
    value = t.toDouble(&ok);
    return ok;
}

QVariant wholeNumber(const FieldInfo &field, const QVariant &value)
{
    double number = 0;
    bool ok = false;
    if (value.typeId() == QMetaType::QString)
        ok = parseDecimal(value.toString(), number);
    else if (value.canConvert<double>()) {
        number = value.toDouble(&ok);
    }
    if (!ok || !std::isfinite(number))
        throw EngineError::of(ErrorNo::ConversionError, field.name);
    const double rounded = std::nearbyint(number); // halves to the even neighbour
    const double low = field.kind == FieldKind::Int16 ? -32768.0 : -2147483648.0;
    const double high = field.kind == FieldKind::Int16 ? 32767.0 : 2147483647.0;
    if (rounded < low || rounded > high)
        throw EngineError::of(ErrorNo::FieldOverflow, field.name);
    return static_cast<qlonglong>(rounded);
}

QDate dateFromText(const QString &text)
{
    const QString t = narrowed(text);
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
    return QDate(year, month, day);
}

} // namespace

FieldKind fieldKindOfDeclaredType(const QString &declaredType)
{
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
        return date.toString(Qt::ISODate);
    }
    case FieldKind::Text: {
        const QString text = value.toString();
        if (text.isEmpty() && field.required)
            throw EngineError::of(ErrorNo::ZeroLengthText, field.name);
        return text;
    }
    case FieldKind::Other:
        break;
    }
    return value;
}

QVariant readValueOf(FieldKind kind, const QVariant &stored)
{
    if (kind == FieldKind::Date && !stored.isNull())
        return QDate::fromString(stored.toString(), Qt::ISODate);
    return stored;
}

} // namespace engine
