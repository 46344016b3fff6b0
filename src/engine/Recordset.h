#pragma once

#include "engine/FieldKind.h"
#include "engine/RowStore.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Connection;

enum class RecordsetType { Table, Dynaset };

// A set of records read from a table or a stored query, with a current record.
// The records are read when first needed and kept; a table or dynaset on a table can be
// edited and added to, and each store checks that nobody changed the record meanwhile.
class Recordset
{
public:
    Recordset(Recordset &&) noexcept;
    Recordset &operator=(Recordset &&) noexcept;
    ~Recordset();

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    // Makes the record at `position` (0: the first) current.
    void setAbsolutePosition(int position);
    // Orders positions of records as the file stores the records (by row id), however the
    // recordset is sorted: records stored in that order write each page of the file once.
    void sortInFileOrder(std::vector<int> &positions);
    bool eof();
    bool bof();
    // Records reached so far; the whole set once the last one was reached (a table: always the whole).
    int recordCount();

    QVariant field(const QString &name);
    QStringList fieldNames();

    // A dynaset's filter and sort texts, as in "[ProNo] = 21" and "[得点] DESC ".
    void setFilter(const QString &filter) { m_filter = filter; }
    void setSort(const QString &sort) { m_sort = sort; }
    Recordset openRecordset() const;
    // The fields a caller reads of every record besides those the records are sorted by. A table
    // sorted by fields alone reads them with its sort fields, and each record's other fields only
    // when they are asked for; set before the records are read.
    void setFieldsReadWithSort(const QStringList &names) { m_fieldsReadWithSort = names; }

    void addNew();
    void edit();
    void setField(const QString &name, const QVariant &value);
    // Stores the record. Locking is always optimistic: a record is locked only while it is
    // stored, and the store checks that nobody changed it since it was read (3197). An added
    // record counts as stored only when the table keeps it as given (see addRecord).
    void update();
    void cancelUpdate();
    void close();

    // Stores into one field of each record at `positions` (as setAbsolutePosition counts them), in
    // the order given, the value `valueAt(position)`; `stored(count)` is told after each record.
    // Inside a write transaction with no write by anyone since the records were read, no record
    // can have changed in between: each is then stored by its row id through one statement
    // prepared once, without the check against what was read. Otherwise each record is edited
    // and stored as edit, setField and update store it, with its check. A failure (a record
    // gone: 3197) ends the storing; the records stored before it stay stored.
    void storeField(const QString &name, const std::vector<int> &positions,
                    const std::function<QVariant(int position)> &valueAt, const std::function<void(int)> &stored);

    // Where the records come from (internal to the engine).
    struct Source;

private:
    friend class Database;
    Recordset(std::shared_ptr<Connection> connection, std::shared_ptr<const Source> source,
              QVector<QVariant> parameters);

    enum class Reading { Whole, RowIdsOnly };
    void load(Reading reading = Reading::Whole);
    // The records known by their row ids alone, each read when it becomes current.
    void loadRowIds(Connection &db);
    // The records read with their values: all of them, or those fields of a sorted table that
    // columnsReadWithSort names.
    void loadRecords(Connection &db);
    // The places among `fields` of a table's sort fields and the fields read with them, and the
    // text that selects them; none when one of them is not a field of the table.
    QVector<int> columnsReadWithSort(const QVector<FieldInfo> &fields, QString &select) const;
    QVector<qlonglong> readRowIds(Connection &db);
    // Counts the records of a table not sorted without reading them (false for other sources);
    // their row ids follow from the least and greatest when they fill that range (`noGap`), and
    // are otherwise left for rowIdAt to read when one is needed.
    bool countByRowIdRange(Connection &db, qlonglong &count, qlonglong &least, bool &noGap);
    qlonglong rowIdAt(int position);
    // Makes m_rowIds hold the row id of every record.
    void requireRowIds();
    void finishLoad(Connection &db, QVector<FieldInfo> fields, RowStore rows, QVector<qlonglong> rowIds);
    void requireCurrent();
    // Makes sure the current record's values are read: now, if only its row id was read before.
    void readCurrent();
    void becameCurrent();
    int fieldIndex(const QString &name);
    Connection &connection() const;
    bool unchangedSinceRead(Connection &db) const;
    // The two roads of update: a new record inserted, an edited one stored over what was read.
    void storeAdded(Connection &db);
    void storeEdited(Connection &db);
    // The UPDATE texts for the fields the current edit set, made again when they differ.
    void prepareUpdateSql();

    enum class EditMode { None, Adding, Editing };

    std::shared_ptr<Connection> m_connection;
    std::shared_ptr<const Source> m_source;
    QVector<QVariant> m_parameters; // the values of the source's statements, in order
    QString m_filter;
    QString m_sort;
    QStringList m_fieldsReadWithSort;
    bool m_loaded = false;
    bool m_readOnCurrency = false; // records read by their sort fields alone, the rest when current
    QVector<FieldInfo> m_fields;
    QVector<qlonglong> m_rowIds;
    bool m_rowIdsUnread = false; // counted over a range with gaps, the row ids not read yet
    // Counted over a range without a gap: the row ids run from m_firstRowId, m_rowIds is empty.
    bool m_rowIdsRun = false;
    qlonglong m_firstRowId = 0;
    RowStore m_rows; // the records' stored values
    int m_position = 0;               // -1 before the first, m_rows.size() after the last
    int m_reached = 0;
    EditMode m_mode = EditMode::None;
    QVector<QVariant> m_buffer;
    QVector<bool> m_changed;
    // The UPDATE text of the last edit and the fields it set, kept for the next edit that sets the same.
    QVector<bool> m_updateFields;
    QString m_updateByIdSql; // "UPDATE ... WHERE rowid = ?"
    QString m_updateSql;     // the same followed by the check of every field
    // What the file had seen when the records were read: other connections' commits, and this
    // connection's changes (of which this recordset's own are counted).
    qint64 m_readVersion = -1;
    qint64 m_changesAtRead = 0;
    qint64 m_ownChanges = 0;
};

} // namespace engine
