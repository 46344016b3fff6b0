#include "engine/RowStore.h"

#include "engine/Connection.h"

#include <sqlite3.h>

namespace engine {

void RowStore::reset(int columns)
{
    m_columns = columns;
    m_cells.clear();
    m_rowRead.clear();
    m_texts.clear();
}

RowStore::Cell RowStore::cellOf(sqlite3_stmt *statement, int column)
{
    Cell cell;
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

void RowStore::append(sqlite3_stmt *statement, int first)
{
    for (int c = 0; c < m_columns; ++c)
        m_cells.append(cellOf(statement, first + c));
    m_rowRead.append(true);
}

void RowStore::appendUnread(int count)
{
    Cell unread;
    unread.kind = Kind::Unread;
    m_cells.insert(m_cells.size(), qsizetype(count) * m_columns, unread);
    m_rowRead.insert(m_rowRead.size(), count, false);
}

void RowStore::appendSome(sqlite3_stmt *statement, int first, const QVector<int> &columns)
{
    appendUnread(1);
    const qsizetype start = m_cells.size() - m_columns;
    for (int k = 0; k < columns.size(); ++k)
        m_cells[start + columns[k]] = cellOf(statement, first + k);
}

void RowStore::append(const QVector<QVariant> &values)
{
    for (int c = 0; c < m_columns; ++c)
        m_cells.append(cellOf(values.value(c)));
    m_rowRead.append(true);
}

void RowStore::read(int row, sqlite3_stmt *statement, int first)
{
    for (int c = 0; c < m_columns; ++c)
        m_cells[qsizetype(row) * m_columns + c] = cellOf(statement, first + c);
    m_rowRead[row] = true;
}

QVariant RowStore::value(int row, int column) const
{
    const Cell &cell = m_cells[qsizetype(row) * m_columns + column];
    switch (cell.kind) {
    case Kind::Null:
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
    m_cells[qsizetype(row) * m_columns + column] = cellOf(value);
    if (!m_rowRead[row]) {
        bool whole = true;
        for (int c = 0; c < m_columns && whole; ++c)
            whole = isRead(row, c);
        m_rowRead[row] = whole;
    }
}

} // namespace engine
