#pragma once

#include "engine/FieldKind.h"

#include <QHash>
#include <QString>
#include <QVector>

namespace engine {

// Finds a field's place among a recordset's fields by its name, in any case. Callers ask for the
// same few names record after record and recordset after recordset, mostly the very same texts:
// those asked for last are known by their text's place, kept alive here, without hashing them.
// What it found holds for one list of fields: given another, it starts again.
class FieldLookup
{
public:
    // The place of `name` among `fields`; -1 when no field has that name.
    int indexOf(const QVector<FieldInfo> &fields, const QString &name);

private:
    struct Recent
    {
        QString name;
        int index = -1;
    };

    QVector<FieldInfo> m_fields; // the list the places are of, shared with the recordsets
    QHash<QString, int> m_byName; // names asked for, as asked
    Recent m_recent[16];
    int m_nextRecent = 0;
};

} // namespace engine
