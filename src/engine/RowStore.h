#pragma once

#include <QByteArray>
#include <QVariant>
#include <QVector>

struct sqlite3_stmt;

namespace engine {

// The stored values of a recordset's records, kept as the file gave them: numbers as numbers,
// texts as their UTF-8 bytes in one block. A value becomes a QVariant only when it is asked
// for, so reading many records costs little more than SQLite's own reading of them. A record
// may be known by its place alone and its values read later.
class RowStore
{
public:
    void reset(int columns);
    int size() const { return m_rowRead.size(); }
    bool isEmpty() const { return m_rowRead.isEmpty(); }
    void clear() { reset(0); }

    // A record from the statement's current row, its values from column `first` on.
    void append(sqlite3_stmt *statement, int first);
    // Records whose values are not read yet.
    void appendUnread(int count);
    // A record of which only some values are read: those of `columns`, from the statement's
    // current row, column `first` on. Every such record of a store is read by the same columns,
    // and only their values are kept for it until the rest is read.
    void appendSome(sqlite3_stmt *statement, int first, const QVector<int> &columns);
    void append(const QVector<QVariant> &values);
    bool isRead(int row) const { return m_rowRead[row]; }
    bool isRead(int row, int column) const
    {
        if (rowStart(row) >= 0)
            return m_cells[rowStart(row) + column].kind != Kind::Unread;
        return someCell(row, column) >= 0;
    }
    void read(int row, sqlite3_stmt *statement, int first);

    QVariant value(int row, int column) const;
    QVector<QVariant> values(int row) const;
    void set(int row, int column, const QVariant &value);

private:
    enum class Kind : quint8 { Null, Integer, Real, Text, Unread };
    struct Cell
    {
        Kind kind = Kind::Null;
        quint32 length = 0;
        union {
            qint64 integer;
            double real;
            qint64 offset; // of a text in m_texts
        };
        Cell() : integer(0) {}
    };
    Cell cellOf(sqlite3_stmt *statement, int column);
    Cell cellOf(const QVariant &value);
    Cell someAt(qsizetype place) const;
    void setSome(qsizetype place, const Cell &cell);
    // Where a record's values begin in m_cells; -1 when it has no place there.
    qsizetype rowStart(int row) const { return row < m_rowStart.size() ? m_rowStart[row] : -1; }
    // The place of a record's first value, made when it has none yet: unread but for the values
    // read of it with some others.
    qsizetype startOf(int row);
    // The place among m_someKinds and m_someValues of a value read with some others; -1 when it was not.
    qsizetype someCell(int row, int column) const
    {
        if (row >= m_someRows || m_someSlot.isEmpty() || m_someSlot[column] < 0)
            return -1;
        return qsizetype(row) * m_someColumns + m_someSlot[column];
    }

    int m_columns = 0;
    QVector<Cell> m_cells;          // the values of the records that have any, record after record
    // Where each record's values begin; -1: none read. Records past its end have none: records
    // read by some columns alone take no room here until one needs a place.
    QVector<qsizetype> m_rowStart;
    QVector<bool> m_rowRead;
    QByteArray m_texts;
    // The values of records read by some columns alone (the first m_someRows records), those
    // columns' values record after record; a record's place in m_cells is made only when a value
    // of another column is read or set.
    // A value read with some others takes five bytes of them, a fifth of a cell: a whole number
    // that fits 32 bits or nothing in place, its kind apart; any other value as its place among
    // m_someSpilled, its kind Unread.
    QVector<Kind> m_someKinds;
    QVector<qint32> m_someValues;
    QVector<Cell> m_someSpilled;
    QVector<int> m_someSlot; // for each column, its place among those read, or -1
    int m_someColumns = 0;
    int m_someRows = 0;
};

} // namespace engine
