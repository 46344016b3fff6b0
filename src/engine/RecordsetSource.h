#pragma once

#include "engine/Recordset.h"
#include "engine/SqlTranslator.h"

namespace engine {

// Where a recordset's records come from: a table (editable, by row id) or a stored query's
// translated text, narrowed by the filters and sorts of the recordsets it was opened from.
struct Recordset::Source
{
    RecordsetType type = RecordsetType::Table;
    QString table;                 // empty for a stored query
    TranslatedSql query;           // the stored query's text, for a query recordset
    QVector<TranslatedSql> filters; // joined with AND
    TranslatedSql sort;

    bool editable() const { return !table.isEmpty(); }
};

} // namespace engine
