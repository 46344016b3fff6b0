#pragma once

#include "engine/FieldKind.h"

#include <QString>
#include <QVector>

namespace engine {

class Connection;

// Adds one record to a table and gives its row id, only once the table holds it as given. The
// file's own rules can take a record without storing it: a trigger that drops it (RAISE(IGNORE)),
// removes or changes it once it stands, or writes other records of the table with it, and a key
// declared to replace the records it matches. Such a record is refused as the rules' doing (3317),
// a key that matches another record as such (3022), and whatever the triggers wrote with it is
// taken back: the table is as before. `values` holds one value per field (none where not
// `given`).
qlonglong addRecord(Connection &db, const QString &table, const QVector<FieldInfo> &fields,
                    const QVector<QVariant> &values, const QVector<bool> &given);

} // namespace engine
