#pragma once

#include "engine/Database.h"

#include <QAbstractTableModel>
#include <QFontMetricsF>
#include <QStringList>
#include <QVector>

#include <memory>

namespace gradewindows {

// The ranking window's data source: a connection of its own to a database file and the rows of
// one stored query, shown read-only by the window's grid (columns in the query's order,
// headed by the query's column names).
class RankingGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RankingGridModel(QObject *parent = nullptr);
    ~RankingGridModel() override;

    // Opens the file through a new connection and reads every row of the record source.
    // Engine failures are thrown; the grid is then empty.
    void refresh(const QString &databasePath, const QString &recordSource);
    // A field of the first row; no rows is the engine's missing-current-record error.
    QVariant firstRowField(const QString &name) const;
    // Lets the file and the rows go.
    void release();
    // The widest of a column's texts as laid out in the given font (whole pixels, rounded up), each
    // distinct text measured once.
    int widestTextWidth(int column, const QFontMetricsF &metrics) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::unique_ptr<engine::Database> m_connection;
    QStringList m_columns;
    QVector<QVector<QVariant>> m_rows;
};

} // namespace gradewindows
