#include "engine/Recordset.h"

#include "engine/Connection.h"
#include "engine/EngineError.h"
#include "engine/RecordsetSource.h"

#include <sqlite3.h>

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
    const bool editable = m_source->editable();
    // A caller that jumps to the end to count needs no field of the records it passes: a table's
    // records are then read by row id when one becomes current.
    const bool rowIdsOnly = editable && reading == Reading::RowIdsOnly;
    sqlite3_stmt *statement = db.prepare(rowIdsOnly ? m_source->selectRowIds : m_source->select, m_parameters);
    const int first = editable ? 1 : 0;
    const int columns = sqlite3_column_count(statement);

    QVector<FieldInfo> fields;
    if (editable) {
        fields = db.fieldsOf(m_source->table);
    } else {
        for (int c = 0; c < columns; ++c) {
            FieldInfo info;
            info.name = QString::fromUtf8(sqlite3_column_name(statement, c));
            const char *declared = sqlite3_column_decltype(statement, c);
            info.kind = fieldKindOfDeclaredType(declared ? QString::fromUtf8(declared) : QString());
            fields.append(info);
        }
    }
    QVector<QVector<QVariant>> rows;
    QVector<qlonglong> rowIds;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (editable)
            rowIds.append(sqlite3_column_int64(statement, 0));
        if (rowIdsOnly)
            continue;
        QVector<QVariant> row;
        row.reserve(columns - first);
        for (int c = first; c < columns; ++c)
            row.append(columnValue(statement, c));
        rows.append(std::move(row));
    }
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
        db.fail(rc);
    if (rowIdsOnly)
        rows.resize(rowIds.size()); // each read when it becomes current
    m_fields = std::move(fields);
    m_fieldIndexes.clear();
    m_updateSql.clear();
    m_readVersion = db.dataVersion();
    m_changesAtRead = sqlite3_total_changes64(db.handle());
    m_ownChanges = 0;
    m_rows = std::move(rows);
    m_rowIds = std::move(rowIds);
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
}

void Recordset::moveLast()
{
    load(Reading::RowIdsOnly);
    if (m_rows.isEmpty())
        throw EngineError::of(ErrorNo::NoCurrentRecord);
    m_mode = EditMode::None;
    m_position = int(m_rows.size()) - 1;
    m_reached = int(m_rows.size());
}

void Recordset::moveNext()
{
    load();
    if (m_position >= m_rows.size())
        throw EngineError::of(ErrorNo::NoCurrentRecord);
    m_mode = EditMode::None;
    ++m_position;
    m_reached = std::max(m_reached, std::min(m_position + 1, int(m_rows.size())));
}

void Recordset::movePrevious()
{
    load();
    if (m_position < 0)
        throw EngineError::of(ErrorNo::NoCurrentRecord);
    m_mode = EditMode::None;
    --m_position;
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
        return int(m_rows.size());
    return m_reached;
}

void Recordset::requireCurrent()
{
    load();
    if (m_position < 0 || m_position >= m_rows.size())
        throw EngineError::of(ErrorNo::NoCurrentRecord);
}

const QVector<QVariant> &Recordset::currentRow()
{
    requireCurrent();
    QVector<QVariant> &row = m_rows[m_position];
    if (row.isEmpty() && !m_fields.isEmpty()) {
        Connection &db = connection();
        sqlite3_stmt *statement = db.prepare(m_source->selectOne, {m_rowIds[m_position]});
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            row.reserve(m_fields.size());
            for (int c = 0; c < m_fields.size(); ++c)
                row.append(columnValue(statement, c));
        }
        sqlite3_reset(statement);
        if (rc == SQLITE_DONE)
            throw EngineError::of(ErrorNo::RecordDeleted);
        if (rc != SQLITE_ROW)
            db.fail(rc);
    }
    return row;
}

int Recordset::fieldIndex(const QString &name)
{
    if (m_mode == EditMode::None)
        load();
    // Callers ask for the same few names record after record.
    const auto known = m_fieldIndexes.constFind(name);
    if (known != m_fieldIndexes.constEnd())
        return *known;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            m_fieldIndexes.insert(name, i);
            return i;
        }
    }
    throw EngineError::of(ErrorNo::ItemNotFound, name);
}

QVariant Recordset::field(const QString &name)
{
    const int index = fieldIndex(name);
    if (m_mode != EditMode::None)
        return readValueOf(m_fields[index].kind, m_buffer[index]);
    return readValueOf(m_fields[index].kind, currentRow()[index]);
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

    if (!m_lastOpened.source || m_lastOpened.filterSql != filter.sql || m_lastOpened.sortSql != sort.sql) {
        m_lastOpened.source = m_source->narrowed(filter.sql, sort.sql, int(sort.parameters.size()));
        m_lastOpened.filterSql = filter.sql;
        m_lastOpened.sortSql = sort.sql;
    }
    return Recordset(m_connection, m_lastOpened.source, std::move(parameters));
}

void Recordset::addNew()
{
    if (!m_source->editable())
        throw EngineError::of(ErrorNo::ReadOnly);
    // Adding needs the table's fields, not its records: a long grade table is not read for it.
    if (m_fields.isEmpty()) {
        m_fields = connection().fieldsOf(m_source->table);
        m_fieldIndexes.clear();
    }
    m_mode = EditMode::Adding;
    m_buffer = QVector<QVariant>(m_fields.size());
    m_changed = QVector<bool>(m_fields.size(), false);
}

void Recordset::edit()
{
    if (!m_source->editable())
        throw EngineError::of(ErrorNo::ReadOnly);
    m_buffer = currentRow();
    m_mode = EditMode::Editing;
    m_changed.fill(false, m_fields.size());
}

void Recordset::setField(const QString &name, const QVariant &value)
{
    if (m_mode == EditMode::None)
        throw EngineError::of(ErrorNo::UpdateWithoutEdit);
    const int index = fieldIndex(name);
    m_buffer[index] = storedValueFor(m_fields[index], value);
    m_changed[index] = true;
}

void Recordset::update()
{
    if (m_mode == EditMode::None)
        throw EngineError::of(ErrorNo::UpdateWithoutEdit);
    Connection &db = connection();
    if (m_mode == EditMode::Adding) {
        const QString table = quotedName(m_source->table);
        for (int i = 0; i < m_fields.size(); ++i) {
            if (!m_changed[i] && m_fields[i].required)
                throw EngineError::of(ErrorNo::FieldRequired, m_fields[i].name);
        }
        QStringList names;
        QStringList marks;
        QVector<QVariant> values;
        for (int i = 0; i < m_fields.size(); ++i) {
            if (!m_changed[i])
                continue;
            names.append(quotedName(m_fields[i].name));
            marks.append(QStringLiteral("?"));
            values.append(m_buffer[i]);
        }
        const QString sql = names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        db.run(sql, values);
        ++m_ownChanges;
        if (m_loaded) {
            m_rows.append(m_buffer);
            m_rowIds.append(sqlite3_last_insert_rowid(db.handle()));
        }
    } else {
        QVector<QVariant> values;
        values.reserve(m_fields.size() + 1);
        for (int i = 0; i < m_fields.size(); ++i) {
            if (m_changed[i])
                values.append(m_buffer[i]);
        }
        if (!values.isEmpty()) {
            // Stored only if the record still holds what this recordset read: else someone
            // else changed (or deleted) it in between.
            if (m_updateFields != m_changed || m_updateSql.isEmpty()) {
                QStringList sets;
                for (int i = 0; i < m_fields.size(); ++i) {
                    if (m_changed[i])
                        sets.append(quotedName(m_fields[i].name) + QStringLiteral(" = ?"));
                }
                m_updateByIdSql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                      .arg(quotedName(m_source->table), sets.join(QLatin1Char(',')));
                m_updateSql = m_updateByIdSql;
                for (int i = 0; i < m_fields.size(); ++i)
                    m_updateSql += QStringLiteral(" AND ") + quotedName(m_fields[i].name) + QStringLiteral(" IS ?");
                m_updateFields = m_changed;
            }
            values.append(m_rowIds[m_position]);
            if (unchangedSinceRead(db)) {
                // Inside a write transaction, with no write by anyone since the read, the
                // record still holds what was read: the row id alone finds it.
                if (db.run(m_updateByIdSql, values) != 1)
                    throw EngineError::of(ErrorNo::ChangedByOtherUser);
            } else {
                for (int i = 0; i < m_fields.size(); ++i)
                    values.append(currentRow()[i]);
                if (db.run(m_updateSql, values) != 1)
                    throw EngineError::of(ErrorNo::ChangedByOtherUser);
            }
            ++m_ownChanges;
            m_rows[m_position] = m_buffer;
        }
    }
    m_mode = EditMode::None;
}

bool Recordset::unchangedSinceRead(Connection &db) const
{
    sqlite3 *handle = db.handle();
    return !sqlite3_get_autocommit(handle) && db.dataVersion() == m_readVersion
           && sqlite3_total_changes64(handle) == m_changesAtRead + m_ownChanges;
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
    m_loaded = false;
    m_mode = EditMode::None;
}

} // namespace engine
