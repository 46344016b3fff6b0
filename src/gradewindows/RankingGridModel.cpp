/*
 * Reads every row of a record source into memory through a connection the model owns, and serves
 * those rows to a view as a read-only table. refresh wraps the whole read in one model reset. It
 * stores the column names and rows only after the last row is read, so a failure leaves the model
 * empty. firstRowField, widestTextWidth and the Qt overrides read only these cached rows. release
 * empties the rows and drops the connection.
 */
#include "gradewindows/RankingGridModel.h"

#include "engine/EngineError.h"
#include "platform/DateText.h"

#include <QDate>
#include <QSet>
#include <QtMath>

namespace gradewindows {

RankingGridModel::RankingGridModel(QObject *parent) : QAbstractTableModel(parent)
{
    setObjectName(QStringLiteral("Data1"));
}

RankingGridModel::~RankingGridModel() = default;

void RankingGridModel::refresh(const QString &databasePath, const QString &recordSource)
{
    // The reset begins before the rows are cleared, so an attached view never reads rows that are
    // being removed.
    beginResetModel();
    m_rows.clear();
    m_columns.clear();
    // The previous connection is dropped before the new file is opened.
    m_connection.reset();
    try {
        m_connection = engine::Database::open(databasePath);
        auto records = m_connection->openRecordset(recordSource, engine::RecordsetType::Dynaset);
        const QStringList columns = records.fieldNames();
        // Rows are gathered in a local vector, so a throw part way through leaves m_rows empty
        // rather than partly filled.
        QVector<QVector<QVariant>> rows;
        while (!records.eof()) {
            QVector<QVariant> row;
            row.reserve(columns.size());
            for (const QString &column : columns)
                row.append(records.field(column));
            rows.append(std::move(row));
            records.moveNext();
        }
        records.close();
        m_columns = columns;
        m_rows = std::move(rows);
    } catch (...) {
        // The reset must be closed even on failure. The error is then rethrown for the caller to
        // show.
        endResetModel();
        throw;
    }
    endResetModel();
}

QVariant RankingGridModel::firstRowField(const QString &name) const
{
    if (m_rows.isEmpty())
        throw engine::EngineError::of(engine::ErrorNo::NoCurrentRecord);
    // indexOf gives -1 when no column has that name.
    const int column = m_columns.indexOf(name);
    if (column < 0)
        throw engine::EngineError::of(engine::ErrorNo::ItemNotFound, name);
    return m_rows.first().at(column);
}

void RankingGridModel::release()
{
    beginResetModel();
    m_rows.clear();
    // squeeze returns the freed capacity, which clear alone keeps.
    m_rows.squeeze();
    endResetModel();
    // m_columns is not cleared here, so columnCount and the headings remain while rowCount drops
    // to 0.
    m_connection.reset();
}

int RankingGridModel::widestTextWidth(int column, const QFontMetricsF &metrics) const
{
    // A set measures each distinct text once; a date shared by many rows is measured a single
    // time.
    QSet<QString> texts;
    for (int row = 0; row < m_rows.size(); ++row)
        texts.insert(data(index(row, column)).toString());
    qreal widest = 0;
    for (const QString &text : std::as_const(texts))
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // Rounding up keeps the column from being a fraction too narrow: a width of 57.2 becomes 58.
    return qCeil(widest);
}

int RankingGridModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so any valid parent has no child rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RankingGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RankingGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QVariant &value = m_rows.at(index.row()).at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        if (value.typeId() == QMetaType::QDate)
            return platform::shortDateText(value.toDate());
        return value;
    case Qt::TextAlignmentRole: {
        // Numbers to the right, texts and dates to the left.
        const bool number = value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int
                            || value.typeId() == QMetaType::Double;
        // An Int score is right-aligned; a QString name or a QDate is left-aligned.
        return QVariant::fromValue((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant RankingGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, other roles and out-of-range sections fall through to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RankingGridModel::flags(const QModelIndex &index) const
{
    // ItemIsEditable is never set, so the grid cannot edit cells.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace gradewindows
