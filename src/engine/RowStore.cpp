/*
 * Keeps a recordset's values as compact cells. Integers and reals are held in the cell, and texts
 * as an offset and length into one shared byte buffer. Each record's cells sit in one flat array,
 * found through a start kept per record. A record can be added whole, added with no values and
 * filled later by read, or added with only some columns. Among those columns, nulls and 32-bit
 * integers are packed in place and other values are moved to a side list. A record gets a full
 * place of its own only when it is read, or when a column it lacks is set.
 */
#include "engine/RowStore.h"

#include "engine/Connection.h"

#include <sqlite3.h>

namespace engine {

namespace {

// The bytes of text a store makes room for with its first record.
constexpr qsizetype kFirstTextRoom = 512;

} // namespace

// Drops every record and text. The some-column map is cleared too, so the next appendSome may name
// different columns.
void RowStore::reset(int columns)
{
    m_columns = columns;
    m_cells.clear();
    m_rowStart.clear();
    m_rowRead.clear();
    m_texts.clear();
    m_someKinds.clear();
    m_someValues.clear();
    m_someSpilled.clear();
    m_someSlot.clear();
    m_someColumns = 0;
    m_someRows = 0;
}

RowStore::Cell RowStore::cellOf(sqlite3_stmt *statement, int column)
{
    Cell cell;
    // sqlite3_column_text is called before sqlite3_column_bytes, so the length counts the UTF-8
    // text it returned. A BLOB also lands in the default case and is kept as those bytes.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        cell.kind = Kind::Integer;
        cell.integer = sqlite3_column_int64(statement, column);
        break;
    case SQLITE_FLOAT:
        cell.kind = Kind::Real;
        cell.real = sqlite3_column_double(statement, column);
        break;
    case SQLITE_NULL:
        break;
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        cell.kind = Kind::Text;
        cell.length = quint32(sqlite3_column_bytes(statement, column));
        // The bytes are copied because the statement's buffer does not outlive its next step.
        // Cells keep an offset rather than a pointer, so m_texts may grow and move.
        cell.offset = m_texts.size();
        m_texts.append(text, cell.length);
        break;
    }
    }
    return cell;
}

RowStore::Cell RowStore::cellOf(const QVariant &value)
{
    Cell cell;
    switch (storedAs(value)) {
    case StoredAs::Null:
        break;
    case StoredAs::Integer:
        cell.kind = Kind::Integer;
        cell.integer = value.toLongLong();
        break;
    case StoredAs::Real:
        cell.kind = Kind::Real;
        cell.real = value.toDouble();
        break;
    case StoredAs::Text: {
        const QByteArray text = storedText(value);
        cell.kind = Kind::Text;
        cell.length = quint32(text.size());
        cell.offset = m_texts.size();
        m_texts.append(text);
        break;
    }
    }
    return cell;
}

RowStore::Cell RowStore::someAt(qsizetype place) const
{
    const Kind kind = m_someKinds[place];
    // Among the some-columns, Kind::Unread marks a value moved to m_someSpilled; its 32-bit value
    // is then an index into that list, not a number.
    if (kind == Kind::Unread)
        return m_someSpilled[m_someValues[place]];
    Cell cell;
    cell.kind = kind;
    cell.integer = m_someValues[place];
    return cell;
}

void RowStore::setSome(qsizetype place, const Cell &cell)
{
    Kind &kind = m_someKinds[place];
    qint32 &value = m_someValues[place];
    // Only null and integers that fit in 32 bits stay in place: 70000 fits, while 5000000000 and
    // any real or text are moved to m_someSpilled.
    const bool fits = cell.kind == Kind::Null
                      || (cell.kind == Kind::Integer && cell.integer == qint64(qint32(cell.integer)));
    if (fits) {
        kind = cell.kind;
        value = qint32(cell.integer);
    } else if (kind == Kind::Unread) {
        m_someSpilled[value] = cell;
    } else {
        kind = Kind::Unread;
        value = qint32(m_someSpilled.size());
        m_someSpilled.append(cell);
    }
}

qsizetype RowStore::startOf(int row)
{
    // Pads m_rowStart with -1 (no place) up to row. A row without a place gets m_columns unread
    // cells at the end of m_cells, filled with any values it had among the some-columns, so those
    // values are kept.
    if (row >= m_rowStart.size())
        m_rowStart.insert(m_rowStart.size(), row + 1 - m_rowStart.size(), -1);
    if (m_rowStart[row] < 0) {
        Cell unread;
        unread.kind = Kind::Unread;
        const qsizetype start = m_cells.size();
        m_cells.insert(start, m_columns, unread);
        for (int c = 0; c < m_columns; ++c) {
            const qsizetype some = someCell(row, c);
            if (some >= 0)
                m_cells[start + c] = someAt(some);
        }
        m_rowStart[row] = start;
    }
    return m_rowStart[row];
}

void RowStore::append(sqlite3_stmt *statement, int first)
{
    if (m_cells.isEmpty()) {
        // Room for the first record at once: a set of one record grows no further.
        m_cells.reserve(m_columns);
        m_texts.reserve(kFirstTextRoom);
    }
    // Rows added by appendUnread have no start yet; padding with -1 keeps each start at the index
    // of its row.
    m_rowStart.resize(size(), -1);
    m_rowStart.append(m_cells.size());
    for (int c = 0; c < m_columns; ++c)
        m_cells.append(cellOf(statement, first + c));
    m_rowRead.append(true);
}

void RowStore::appendUnread(int count)
{
    // These rows have neither a start nor some values, so value gives null for them until read
    // fills them.
    m_rowRead.insert(m_rowRead.size(), count, false);
}

void RowStore::appendSome(sqlite3_stmt *statement, int first, const QVector<int> &columns)
{
    // The first call fixes the column map. The assert requires that each later call gives the same
    // number of columns, and that every row before this one was added by appendSome.
    if (m_someSlot.isEmpty()) {
        m_someSlot.fill(-1, m_columns);
        for (int k = 0; k < columns.size(); ++k)
            m_someSlot[columns[k]] = k;
        m_someColumns = int(columns.size());
    }
    Q_ASSERT(m_someRows == size() && m_someColumns == columns.size());
    // The row counts as unread; its other columns are read when they are needed.
    appendUnread(1);
    for (int k = 0; k < columns.size(); ++k) {
        // A Null placeholder goes in first, so setSome either stores the value in place or adds a
        // new entry to m_someSpilled, instead of overwriting an existing one.
        m_someKinds.append(Kind::Null);
        m_someValues.append(0);
        setSome(m_someKinds.size() - 1, cellOf(statement, first + k));
    }
    ++m_someRows;
}

void RowStore::append(const QVector<QVariant> &values)
{
    m_rowStart.resize(size(), -1);
    m_rowStart.append(m_cells.size());
    for (int c = 0; c < m_columns; ++c)
        m_cells.append(cellOf(values.value(c)));
    m_rowRead.append(true);
}

void RowStore::read(int row, sqlite3_stmt *statement, int first)
{
    // Overwrites every column of the row, giving it a place first if it has none. Texts it
    // replaces stay in m_texts until reset.
    const qsizetype start = startOf(row);
    for (int c = 0; c < m_columns; ++c)
        m_cells[start + c] = cellOf(statement, first + c);
    m_rowRead[row] = true;
}

QVariant RowStore::value(int row, int column) const
{
    const qsizetype start = rowStart(row);
    // A row with its own place is read from there; a row without one may still have a value among
    // its some-columns.
    const qsizetype some = start < 0 ? someCell(row, column) : -1;
    if (start < 0 && some < 0)
        return QVariant();
    const Cell cell = some >= 0 ? someAt(some) : m_cells[start + column];
    switch (cell.kind) {
    case Kind::Null:
    // An unread cell reads as null, the same as a stored NULL.
    case Kind::Unread:
        return QVariant();
    case Kind::Integer:
        return static_cast<qlonglong>(cell.integer);
    case Kind::Real:
        return cell.real;
    case Kind::Text:
        return QString::fromUtf8(m_texts.constData() + cell.offset, cell.length);
    }
    return QVariant();
}

QVector<QVariant> RowStore::values(int row) const
{
    QVector<QVariant> out;
    out.reserve(m_columns);
    for (int c = 0; c < m_columns; ++c)
        out.append(value(row, c));
    return out;
}

void RowStore::set(int row, int column, const QVariant &value)
{
    const Cell cell = cellOf(value);
    // A row without its own place keeps a some-column's value among the some values. Setting any
    // other column first gives the row a place and copies its some values into it.
    const qsizetype some = rowStart(row) < 0 ? someCell(row, column) : -1;
    if (some >= 0)
        setSome(some, cell); // the record needs no place of its own for a value it has
    else
        m_cells[startOf(row) + column] = cell;
    // A row read only in part becomes read once isRead reports every column read. For example, a
    // row read by two of its three columns becomes read after its third column is set.
    if (!m_rowRead[row]) {
        bool whole = true;
        for (int c = 0; c < m_columns && whole; ++c)
            whole = isRead(row, c);
        m_rowRead[row] = whole;
    }
}

} // namespace engine
