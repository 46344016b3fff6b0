#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace engine {
class Database;
}

// One table of the question database read whole through the engine, and the faults found in
// it so far. Every fault names the table, the row (by its 問題No) and the field.
class QuestionTable
{
public:
    struct Row
    {
        int number = -1; // 問題No, or -1 when it cannot be read
        int position = 0; // 1-based place in the table's own order
        QHash<QString, QVariant> values;
    };

    QuestionTable(engine::Database &db, const QString &name);

    const QString &name() const { return m_name; }
    const QVector<Row> &rows() const { return m_rows; }
    const QStringList &faults() const { return m_faults; }

    // The field's value; a missing value or an empty text is a fault, and gives an empty text.
    QString text(const Row &row, const QString &field);
    // The field read as a 16-bit whole number; a missing value or another kind is a fault, and gives -1.
    int number(const Row &row, const QString &field);

    void addFault(const Row &row, const QString &field, const QString &what);
    void addFault(const QString &what);

private:
    void append(const QString &fault);

    QString m_name;
    QVector<Row> m_rows;
    QStringList m_faults;
};
