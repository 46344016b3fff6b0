#pragma once

#include "engine/Connection.h"
#include "engine/FieldLookup.h"
#include "engine/Recordset.h"
#include "engine/SqlTranslator.h"

#include <QStringList>

namespace engine {

// Where a recordset's records come from: a table (editable, by row id) or a stored query's
// translated text, narrowed by the filters and sorts of the recordsets it was opened from.
// Its statements are built once, with parameters in place of the literal values of the texts;
// recordsets that differ only in those values ("[問題No] = 5", "[問題No] = 6") share one source
// and each binds its own values.
struct Recordset::Source
{
    // A table's source, or a stored query's from its translated text.
    static std::shared_ptr<const Source> ofTable(RecordsetType type, const QString &table);
    static std::shared_ptr<const Source> ofQuery(const QString &translatedQuery);
    // This source narrowed by one more filter (empty: none) and ordered by a sort (empty: as
    // before), as a dynaset. The source narrowed last is kept: recordsets opened one after another
    // with the same texts but for their values share it.
    std::shared_ptr<const Source> narrowed(const QString &filterSql, const QString &sortSql,
                                           int sortParameters) const;

    bool editable() const { return !table.isEmpty(); }
    // A table's records by their row ids and the given fields, narrowed and ordered as the source.
    QString selectFields(const QStringList &fields) const;

    RecordsetType type = RecordsetType::Table;
    QString table;            // empty for a stored query
    QString query;            // the stored query's translated text
    QStringList filters;      // joined with AND
    QString sort;
    int sortParameters = 0;   // the sort's parameters, last among a recordset's

    // The statements, built when the source is made.
    QString select;       // every field of the records, in order (after the row id for a table)
    QString selectRowIds; // the row ids alone, in order (a table)
    QString selectOne;    // every field of one record by its row id (a table)
    // How many records there are and their least and greatest row ids (a table not sorted): when
    // the count fills the range, the row ids are known without reading them.
    QString selectRowIdRange;
    // A sorted table's records by their row ids and the fields they are sorted by, when the sort
    // names fields alone: sorting the records whole costs more than reading the other fields of
    // the records that become current.
    QStringList sortFields;
    QString selectSortFields;

    // The places of the fields asked for by name, shared by the recordsets of this source.
    mutable FieldLookup fieldLookup;
    // The last count over the row ids of a source without parameters, and what the file was then.
    struct Counted
    {
        const Connection *connection = nullptr;
        Connection::FileState file;
        qlonglong count = 0;
        qlonglong least = 0;
        bool noGap = false;
    };
    mutable Counted lastCounted;
    struct Narrowed
    {
        QString filterSql;
        QString sortSql;
        int sortParameters = 0;
        std::shared_ptr<const Source> source;
    };
    mutable Narrowed lastNarrowed;

private:
    QString m_from;  // everything after FROM: the records, narrowed by the filters
    QString m_order; // " ORDER BY ..." or empty

    void build();
};

} // namespace engine
