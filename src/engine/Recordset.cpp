#include "engine/Recordset.h"

#include "engine/AddedRecord.h"
#include "engine/Connection.h"
#include "engine/EngineError.h"
#include "engine/RecordsetSource.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace engine {

Recordset::Recordset(std::shared_ptr<Connection> connection, std::shared_ptr<const Source> source,
                     QVector<QVariant> parameters)
    : m_connection(std::move(connection)), m_source(std::move(source)), m_parameters(std::move(parameters))
{
}

Recordset::Recordset(Recordset &&) noexcept = default;
Recordset &Recordset::operator=(Recordset &&) noexcept = default;
Recordset::~Recordset() = default;

Connection &Recordset::connection() const
{
    if (!m_connection || !m_connection->isOpen())
        throw EngineError::of(ErrorNo::ObjectInvalid);
    return *m_connection;
}

void Recordset::load(Reading reading)
{
    if (m_loaded)
        return;
    Connection &db = connection();
    // A caller that jumps to the end to count needs no field of the records it passes: a table's
    // records are then read by row id when one becomes current.
    if (m_source->editable() && reading == Reading::RowIdsOnly)
        loadRowIds(db);
    else
        loadRecords(db);
}

void Recordset::loadRowIds(Connection &db)
{
    QVector<FieldInfo> fields = db.fieldsOf(m_source->table);
    QVector<qlonglong> rowIds;
    qlonglong count = 0;
    qlonglong least = 0;
    bool noGap = false;
    const bool counted = countByRowIdRange(db, count, least, noGap);
    if (!counted) {
        rowIds = readRowIds(db);
        count = rowIds.size();
    }
    RowStore rows;
    rows.reset(int(fields.size()));
    rows.appendUnread(int(count)); // each read when it becomes current
    m_readOnCurrency = false;
    finishLoad(db, std::move(fields), std::move(rows), std::move(rowIds));
    m_rowIdsUnread = counted && !noGap && count > 0;
    m_rowIdsRun = counted && noGap;
    m_firstRowId = least;
}

QVector<qlonglong> Recordset::readRowIds(Connection &db)
{
    sqlite3_stmt *statement = db.prepare(m_source->selectRowIds, m_parameters);
    QVector<qlonglong> rowIds;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        rowIds.append(sqlite3_column_int64(statement, 0));
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
        db.fail(rc);
    return rowIds;
}

QVector<int> Recordset::columnsReadWithSort(const QVector<FieldInfo> &fields, QString &select) const
{
    QStringList read = m_source->sortFields;
    for (const QString &name : std::as_const(m_fieldsReadWithSort)) {
        if (!read.contains(name, Qt::CaseInsensitive))
            read.append(name);
    }
    QVector<int> indexes;
    for (const QString &name : std::as_const(read)) {
        const auto found = std::find_if(fields.cbegin(), fields.cend(), [&name](const FieldInfo &field) {
            return field.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (found == fields.cend())
            return {};
        indexes.append(int(found - fields.cbegin()));
    }
    select = read.size() == m_source->sortFields.size() ? m_source->selectSortFields
                                                         : m_source->selectFields(read);
    return indexes;
}

void Recordset::loadRecords(Connection &db)
{
    const bool editable = m_source->editable();
    QVector<FieldInfo> fields = editable ? db.fieldsOf(m_source->table) : QVector<FieldInfo>();
    // A table sorted by fields alone: its records in order by their row ids, sort fields and the
    // fields the caller reads of each; the other fields of a record are read when asked for.
    QString selectSome;
    const QVector<int> someFields = editable && !m_source->sortFields.isEmpty()
        ? columnsReadWithSort(fields, selectSome)
        : QVector<int>();
    const QString &select = !someFields.isEmpty() ? selectSome : m_source->select;
    sqlite3_stmt *statement = db.prepare(select, m_parameters);
    m_readOnCurrency = !someFields.isEmpty();
    const int first = editable ? 1 : 0;

    if (!editable) {
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) {
            FieldInfo info;
            info.name = QString::fromUtf8(sqlite3_column_name(statement, c));
            const char *declared = sqlite3_column_decltype(statement, c);
            info.kind = fieldKindOfDeclaredType(declared ? QString::fromUtf8(declared) : QString());
            fields.append(info);
        }
    }
    RowStore rows;
    rows.reset(int(fields.size()));
    QVector<qlonglong> rowIds;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (editable)
            rowIds.append(sqlite3_column_int64(statement, 0));
        if (!someFields.isEmpty())
            rows.appendSome(statement, first, someFields);
        else
            rows.append(statement, first);
    }
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
        db.fail(rc);
    finishLoad(db, std::move(fields), std::move(rows), std::move(rowIds));
}

bool Recordset::countByRowIdRange(Connection &db, qlonglong &count, qlonglong &least, bool &noGap)
{
    if (m_source->selectRowIdRange.isEmpty())
        return false;
    // A source without values counted before on this connection, the file unchanged since by
    // anyone: the same records, without counting them again.
    Source::Counted &last = m_source->lastCounted;
    const bool reusable = m_parameters.isEmpty();
    const Connection::FileState file = reusable ? db.fileState() : Connection::FileState();
    if (reusable && last.connection == &db && last.file == file) {
        count = last.count;
        least = last.least;
        noGap = last.noGap;
        return true;
    }
    sqlite3_stmt *statement = db.prepare(m_source->selectRowIdRange, m_parameters);
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW) {
        sqlite3_reset(statement);
        db.fail(rc);
    }
    count = sqlite3_column_int64(statement, 0);
    least = sqlite3_column_int64(statement, 1);
    const qlonglong greatest = sqlite3_column_int64(statement, 2);
    sqlite3_reset(statement);
    // Distinct whole numbers as many as the range is wide are the whole range.
    noGap = count != 0 && greatest - least + 1 == count;
    if (reusable)
        last = {&db, file, count, least, noGap};
    return true;
}

qlonglong Recordset::rowIdAt(int position)
{
    if (m_rowIdsRun)
        return m_firstRowId + position;
    if (m_rowIdsUnread) {
        // Counted over a range with gaps: the row ids are read the first time one is needed.
        QVector<qlonglong> rowIds = readRowIds(connection());
        if (rowIds.size() != m_rows.size()) {
            // Records added or deleted since the count: the set is the records the file holds now.
            m_rows.reset(int(m_fields.size()));
            m_rows.appendUnread(int(rowIds.size()));
            m_reached = std::min(m_reached, m_rows.size());
        }
        m_rowIds = std::move(rowIds);
        m_rowIdsUnread = false;
        if (position < 0 || position >= m_rows.size())
            throw EngineError::of(ErrorNo::NoCurrentRecord);
    }
    return m_rowIds[position];
}

void Recordset::requireRowIds()
{
    if (m_rowIdsRun) {
        m_rowIds.resize(m_rows.size());
        std::iota(m_rowIds.begin(), m_rowIds.end(), m_firstRowId);
        m_rowIdsRun = false;
    } else if (m_rowIdsUnread && !m_rows.isEmpty()) {
        rowIdAt(0);
    }
}

void Recordset::finishLoad(Connection &db, QVector<FieldInfo> fields, RowStore rows, QVector<qlonglong> rowIds)
{
    m_fields = std::move(fields);
    m_updateSql.clear();
    m_readVersion = db.dataVersion();
    m_changesAtRead = sqlite3_total_changes64(db.handle());
    m_ownChanges = 0;
    m_rows = std::move(rows);
    m_rowIds = std::move(rowIds);
    m_rowIdsUnread = false;
    m_rowIdsRun = false;
    m_loaded = true;
    m_position = 0;
    m_reached = m_rows.isEmpty() ? 0 : 1;
}

void Recordset::moveFirst()
{
    load();
    if (m_rows.isEmpty())
        throw EngineError::of(ErrorNo::NoCurrentRecord);
    m_mode = EditMode::None;
    m_position = 0;
    becameCurrent();
}

void Recordset::moveLast()
{
    load(Reading::RowIdsOnly);
    if (m_rows.isEmpty())
        throw EngineError::of(ErrorNo::NoCurrentRecord);
    m_mode = EditMode::None;
    m_position = m_rows.size() - 1;
    m_reached = m_rows.size();
    becameCurrent();
}

void Recordset::moveNext()
{
    load();
    if (m_position >= m_rows.size())
        throw EngineError::of(ErrorNo::NoCurrentRecord);
    m_mode = EditMode::None;
    ++m_position;
    m_reached = std::max(m_reached, std::min(m_position + 1, m_rows.size()));
    becameCurrent();
}

void Recordset::movePrevious()
{
    load();
    if (m_position < 0)
        throw EngineError::of(ErrorNo::NoCurrentRecord);
    m_mode = EditMode::None;
    --m_position;
    becameCurrent();
}

void Recordset::setAbsolutePosition(int position)
{
    load();
    if (position < 0 || position >= m_rows.size())
        throw EngineError::of(ErrorNo::NoCurrentRecord);
    m_mode = EditMode::None;
    m_position = position;
    m_reached = std::max(m_reached, position + 1);
    becameCurrent();
}

void Recordset::sortInFileOrder(std::vector<int> &positions)
{
    load();
    if (positions.empty())
        return;
    requireRowIds();
    const qlonglong *rowIds = std::as_const(m_rowIds).constData();
    qlonglong least = std::numeric_limits<qlonglong>::max();
    qlonglong greatest = std::numeric_limits<qlonglong>::min();
    for (int position : positions) {
        if (position < 0 || position >= m_rowIds.size())
            throw EngineError::of(ErrorNo::NoCurrentRecord);
        least = std::min(least, rowIds[position]);
        greatest = std::max(greatest, rowIds[position]);
    }
    // Row ids that lie close together, as a lesson's records mostly do: each position goes to the
    // place of its row id, in one pass.
    const quint64 span = quint64(greatest) - quint64(least) + 1;
    if (span != 0 && span <= 2 * quint64(positions.size())) {
        std::vector<int> byRowId(size_t(span), -1);
        bool once = true;
        for (int position : positions) {
            int &place = byRowId[size_t(quint64(rowIds[position]) - quint64(least))];
            once = once && place < 0;
            place = position;
        }
        if (once) {
            positions.clear();
            for (int position : byRowId) {
                if (position >= 0)
                    positions.push_back(position);
            }
            return;
        }
    }
    std::sort(positions.begin(), positions.end(), [rowIds](int a, int b) { return rowIds[a] < rowIds[b]; });
}

bool Recordset::eof()
{
    load();
    return m_position >= m_rows.size();
}

bool Recordset::bof()
{
    load();
    return m_position < 0 || m_rows.isEmpty();
}

int Recordset::recordCount()
{
    load(Reading::RowIdsOnly);
    if (m_source->type == RecordsetType::Table && m_source->editable())
        return m_rows.size();
    return m_reached;
}

void Recordset::requireCurrent()
{
    load();
    if (m_position < 0 || m_position >= m_rows.size())
        throw EngineError::of(ErrorNo::NoCurrentRecord);
}

void Recordset::becameCurrent()
{
    // A record of a sorted table is read when it becomes current, as the values it is later
    // checked against; unless nothing can change it meanwhile (a write transaction since the
    // read, and no write by anyone), when the fields asked for are read as they are asked for.
    if (m_readOnCurrency && m_position >= 0 && m_position < m_rows.size() && !m_rows.isRead(m_position)
        && !unchangedSinceRead(connection()))
        readCurrent();
}

void Recordset::readCurrent()
{
    requireCurrent();
    if (m_rows.isRead(m_position) || m_fields.isEmpty())
        return;
    // What a caller reads of a record is the record as the file holds it now.
    Connection &db = connection();
    sqlite3_stmt *statement = db.prepare(m_source->selectOne, {rowIdAt(m_position)});
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        m_rows.read(m_position, statement, 0);
    sqlite3_reset(statement);
    if (rc == SQLITE_DONE)
        throw EngineError::of(ErrorNo::RecordDeleted);
    if (rc != SQLITE_ROW)
        db.fail(rc);
}

int Recordset::fieldIndex(const QString &name)
{
    if (m_mode == EditMode::None)
        load();
    const int index = m_source->fieldLookup.indexOf(m_fields, name);
    if (index < 0)
        throw EngineError::of(ErrorNo::ItemNotFound, name);
    return index;
}

QVariant Recordset::field(const QString &name)
{
    const int index = fieldIndex(name);
    if (m_mode == EditMode::Adding || (m_mode == EditMode::Editing && m_changed[index]))
        return readValueOf(m_fields.at(index).kind, m_buffer[index]);
    requireCurrent();
    if (!m_rows.isRead(m_position, index))
        readCurrent();
    return readValueOf(m_fields.at(index).kind, m_rows.value(m_position, index));
}

QStringList Recordset::fieldNames()
{
    load();
    QStringList names;
    for (const FieldInfo &info : std::as_const(m_fields))
        names.append(info.name);
    return names;
}

Recordset Recordset::openRecordset() const
{
    const TranslatedSql filter = m_filter.trimmed().isEmpty() ? TranslatedSql() : SqlTranslator::translate(m_filter);
    const bool sorted = !m_sort.trimmed().isEmpty();
    const TranslatedSql sort = sorted ? SqlTranslator::translate(m_sort) : TranslatedSql();
    connection(); // a recordset of a closed database opens nothing

    // The values in the order the statements take them: this recordset's own but for its sort's,
    // the filter's, then the sort's (the new one's, or this recordset's).
    const int ownSort = m_source->sortParameters;
    QVector<QVariant> parameters = m_parameters.mid(0, m_parameters.size() - ownSort);
    parameters += filter.parameters;
    parameters += sorted ? sort.parameters : m_parameters.mid(m_parameters.size() - ownSort);

    return Recordset(m_connection, m_source->narrowed(filter.sql, sort.sql, int(sort.parameters.size())),
                     std::move(parameters));
}

void Recordset::addNew()
{
    if (!m_source->editable())
        throw EngineError::of(ErrorNo::ReadOnly);
    // Adding needs the table's fields, not its records: a long grade table is not read for it.
    if (m_fields.isEmpty()) {
        m_fields = connection().fieldsOf(m_source->table);
        }
    m_mode = EditMode::Adding;
    m_buffer = QVector<QVariant>(m_fields.size());
    m_changed = QVector<bool>(m_fields.size(), false);
}

void Recordset::edit()
{
    if (!m_source->editable())
        throw EngineError::of(ErrorNo::ReadOnly);
    // The buffer holds the values set; the others are the record's as read. A record of which
    // only some fields were read is read whole now, unless nothing can have changed it since
    // the read (a write transaction since then, and no write by anyone): then its row id is
    // all that storing it needs.
    requireCurrent();
    if (!m_rows.isRead(m_position) && !unchangedSinceRead(connection()))
        readCurrent();
    m_buffer.resize(m_fields.size());
    m_mode = EditMode::Editing;
    m_changed.fill(false, m_fields.size());
}

void Recordset::setField(const QString &name, const QVariant &value)
{
    if (m_mode == EditMode::None)
        throw EngineError::of(ErrorNo::UpdateWithoutEdit);
    const int index = fieldIndex(name);
    m_buffer[index] = storedValueFor(m_fields.at(index), value);
    m_changed[index] = true;
}

void Recordset::update()
{
    if (m_mode == EditMode::None)
        throw EngineError::of(ErrorNo::UpdateWithoutEdit);
    Connection &db = connection();
    if (m_mode == EditMode::Adding)
        storeAdded(db);
    else
        storeEdited(db);
    m_mode = EditMode::None;
}

void Recordset::storeAdded(Connection &db)
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!m_changed[i] && m_fields.at(i).required)
            throw EngineError::of(ErrorNo::FieldRequired, m_fields.at(i).name);
    }
    const qlonglong rowId = addRecord(db, m_source->table, m_fields, m_buffer, m_changed);
    ++m_ownChanges;
    if (m_loaded) {
        requireRowIds(); // the records counted before this one are known by their row ids
        m_rows.append(m_buffer);
        m_rowIds.append(rowId);
    }
}

void Recordset::prepareUpdateSql()
{
    if (m_updateFields == m_changed && !m_updateSql.isEmpty())
        return;
    QStringList sets;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_changed[i])
            sets.append(quotedName(m_fields.at(i).name) + QStringLiteral(" = ?"));
    }
    m_updateByIdSql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                          .arg(quotedName(m_source->table), sets.join(QLatin1Char(',')));
    m_updateSql = m_updateByIdSql;
    for (int i = 0; i < m_fields.size(); ++i)
        m_updateSql += QStringLiteral(" AND ") + quotedName(m_fields.at(i).name) + QStringLiteral(" IS ?");
    m_updateFields = m_changed;
}

void Recordset::storeEdited(Connection &db)
{
    QVector<QVariant> values;
    values.reserve(m_fields.size() + 1);
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_changed[i])
            values.append(m_buffer[i]);
    }
    if (values.isEmpty())
        return;
    // Stored only if the record still holds what this recordset read: else someone
    // else changed (or deleted) it in between.
    prepareUpdateSql();
    values.append(rowIdAt(m_position));
    if (unchangedSinceRead(db)) {
        // Inside a write transaction, with no write by anyone since the read, the
        // record still holds what was read: the row id alone finds it.
        if (db.run(m_updateByIdSql, values) != 1)
            throw EngineError::of(ErrorNo::ChangedByOtherUser);
    } else {
        readCurrent();
        for (int i = 0; i < m_fields.size(); ++i)
            values.append(m_rows.value(m_position, i));
        if (db.run(m_updateSql, values) != 1)
            throw EngineError::of(ErrorNo::ChangedByOtherUser);
    }
    ++m_ownChanges;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_changed[i])
            m_rows.set(m_position, i, m_buffer[i]);
    }
}

bool Recordset::unchangedSinceRead(Connection &db) const
{
    sqlite3 *handle = db.handle();
    return !sqlite3_get_autocommit(handle) && db.dataVersion() == m_readVersion
           && sqlite3_total_changes64(handle) == m_changesAtRead + m_ownChanges;
}

void Recordset::storeField(const QString &name, const std::vector<int> &positions,
                           const std::function<QVariant(int)> &valueAt, const std::function<void(int)> &stored)
{
    if (!m_source->editable())
        throw EngineError::of(ErrorNo::ReadOnly);
    load();
    Connection &db = connection();
    int done = 0;
    if (!unchangedSinceRead(db)) {
        for (int position : positions) {
            const QVariant value = valueAt(position);
            setAbsolutePosition(position);
            edit();
            setField(name, value);
            update();
            stored(++done);
        }
        return;
    }
    const int index = fieldIndex(name);
    const FieldInfo &field = m_fields.at(index);
    sqlite3 *handle = db.handle();
    sqlite3_stmt *statement = db.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                             .arg(quotedName(m_source->table), quotedName(field.name)));
    // What the statements write counts as this recordset's own, triggers' writes among it.
    struct OwnChanges
    {
        sqlite3 *handle;
        qint64 &own;
        const qint64 before = sqlite3_total_changes64(handle);
        ~OwnChanges() { own += sqlite3_total_changes64(handle) - before; }
    } ownChanges{handle, m_ownChanges};
    m_mode = EditMode::None;
    for (int position : positions) {
        if (position < 0 || position >= m_rows.size())
            throw EngineError::of(ErrorNo::NoCurrentRecord);
        const QVariant value = storedValueFor(field, valueAt(position));
        bindValue(statement, 1, value);
        sqlite3_bind_int64(statement, 2, rowIdAt(position));
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (rc != SQLITE_DONE)
            db.fail(rc, statement);
        if (sqlite3_changes(handle) != 1)
            throw EngineError::of(ErrorNo::ChangedByOtherUser);
        m_rows.set(position, index, value);
        stored(++done);
    }
}

void Recordset::cancelUpdate()
{
    m_mode = EditMode::None;
}

void Recordset::close()
{
    m_connection.reset();
    m_rows.clear();
    m_rowIds.clear();
    m_rowIdsUnread = false;
    m_rowIdsRun = false;
    m_loaded = false;
    m_mode = EditMode::None;
}

} // namespace engine
