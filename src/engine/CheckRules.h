#pragma once

#include "engine/FieldKind.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace engine {

class Connection;

// The expressions of the CHECK rules in a table's CREATE text, in their order, as written.
QStringList checkExpressions(const QString &createSql);

// The fields read by those CHECK rules of `table` that refuse a record holding `values` (one per
// field of `fields`, no value where none is given): a rule refuses when it is false, not when it
// cannot tell. Empty when no rule of the table refuses them, or none can be read.
QStringList fieldsOfRefusingChecks(Connection &db, const QString &table, const QVector<FieldInfo> &fields,
                                   const QVector<QVariant> &values);

} // namespace engine
