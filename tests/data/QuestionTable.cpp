/*
 * Reads one question table through the engine into memory, one row per record, with each field's
 * value kept under its name, and collects the faults found in it. The constructor fills the rows
 * and turns a read failure into a fault. text and number read a field of a row and turn an absent,
 * empty or non-16-bit value into a fault plus a fallback value. Both addFault forms go through
 * append, so the faults keep the order in which they were first found.
 */
#include "QuestionTable.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValue.h"

namespace {

const QString NumberField = QStringLiteral("問題No");

} // namespace

QuestionTable::QuestionTable(engine::Database &db, const QString &name) : m_name(name)
{
    try {
        engine::Recordset table = db.openRecordset(name, engine::RecordsetType::Table);
        const QStringList fields = table.fieldNames();
        int position = 0;
        // The move is made only when there is a record to move to.
        if (table.recordCount() > 0)
            table.moveFirst();
        while (!table.eof()) {
            Row row;
            row.position = ++position;
            for (const QString &field : fields)
                row.values.insert(field, table.field(field));
            // A 問題No that cannot be read leaves the row's number at -1 without a fault here, so
            // the row is still kept and its faults name it by position instead.
            try {
                if (row.values.contains(NumberField))
                    row.number = engine::toInt16(row.values.value(NumberField));
            } catch (const engine::EngineError &) {
                row.number = -1;
            }
            m_rows.append(row);
            table.moveNext();
        }
        table.close();
    } catch (const engine::EngineError &error) {
        addFault(QStringLiteral("cannot be read: ") + error.text());
    }
}

QString QuestionTable::text(const Row &row, const QString &field)
{
    if (!row.values.contains(field)) {
        addFault(row, field, QStringLiteral("no such field"));
        return QString();
    }
    const QVariant value = row.values.value(field);
    // A null value and an empty text are the same fault, and both give an empty text back.
    if (value.isNull() || value.toString().isEmpty()) {
        addFault(row, field, QStringLiteral("empty"));
        return QString();
    }
    return engine::toText(value);
}

int QuestionTable::number(const Row &row, const QString &field)
{
    if (!row.values.contains(field)) {
        addFault(row, field, QStringLiteral("no such field"));
        return -1;
    }
    try {
        return engine::toInt16(row.values.value(field));
    } catch (const engine::EngineError &error) {
        addFault(row, field, QStringLiteral("not a 16-bit whole number: ") + error.text());
        return -1;
    }
}

void QuestionTable::addFault(const Row &row, const QString &field, const QString &what)
{
    // For example, a row with 問題No 7 gives "T, 問題No 7, F: empty", and the third row, whose 問題No
    // could not be read, gives "T, row 3, F: empty".
    const QString where = row.number >= 0 ? QStringLiteral("問題No %1").arg(row.number)
                                          : QStringLiteral("row %1").arg(row.position);
    append(QStringLiteral("%1, %2, %3: %4").arg(m_name, where, field, what));
}

void QuestionTable::addFault(const QString &what)
{
    append(m_name + QStringLiteral(": ") + what);
}

void QuestionTable::append(const QString &fault)
{
    // A field read by more than one rule reports its fault once.
    if (!m_faults.contains(fault))
        m_faults.append(fault);
}
