#pragma once

#include <QString>
#include <QVariant>

namespace engine {

// What a column holds, read from its declared type in the file's schema.
enum class FieldKind { Int16, Int32, Double, Text, Date, Other };

struct FieldInfo
{
    QString name;
    FieldKind kind = FieldKind::Other;
    bool required = false; // declared NOT NULL: refuses no value, and a text refuses the empty text
};

FieldKind fieldKindOfDeclaredType(const QString &declaredType);

// The field rules of the schema: turns a value given for a field into what is stored, or
// throws the engine error the rule calls for (3421, 3315, 3314, 3349).
QVariant storedValueFor(const FieldInfo &field, const QVariant &value);

// What a stored value reads back as (a date field gives a QDate).
QVariant readValueOf(FieldKind kind, const QVariant &stored);

} // namespace engine
