#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace engine {

// Reading a field's value as the type a caller needs. A field without a value is error 94,
// a value that is no number where one is needed error 13, and a number that does not fit
// error 6: never a silent wrap.
short toInt16(const QVariant &value);
int toInt32(const QVariant &value);
double toDouble(const QVariant &value);
QString toText(const QVariant &value);
QDate toDate(const QVariant &value);

} // namespace engine
