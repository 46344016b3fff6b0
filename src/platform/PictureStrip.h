#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include <functional>

class QPainter;

namespace platform {

// A strip of pictures in a grid of equal cells, numbered row by row from 0. Each cell is drawn by
// code in its own coordinates (0, 0 to the cell size), so that a cell handed out at any size and
// device pixel ratio is drawn anew at that size, never scaled from a bitmap.
class PictureStrip
{
public:
    using CellPainter = std::function<void(QPainter &, int cell)>;

    PictureStrip(int columns, int rows, CellPainter painter, QSize cellSize = QSize(100, 100));

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int cellCount() const { return m_columns * m_rows; }
    QSize cellSize() const { return m_cellSize; }
    QSize size() const { return QSize(m_columns * m_cellSize.width(), m_rows * m_cellSize.height()); }

    // Cell n stretched to `size` logical pixels, at the device pixel ratio given; a null pixmap
    // for a number outside the strip.
    QPixmap cell(int n, const QSize &size, qreal devicePixelRatio = 1.0) const;
    // The whole strip at its own size, for looking at it.
    QImage whole(qreal devicePixelRatio = 1.0) const;

private:
    void paintCell(QPainter &painter, int n, const QRectF &box) const;

    int m_columns;
    int m_rows;
    CellPainter m_painter;
    QSize m_cellSize;
    mutable QHash<QString, QPixmap> m_cache;
};

} // namespace platform
