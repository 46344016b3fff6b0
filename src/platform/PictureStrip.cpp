/*
 * Draws the cells of a grid through one callback. paintCell clips to a cell's box, moves the
 * origin to its corner and scales from the strip's cell size to the box, so the callback always
 * draws in cell coordinates. cell renders one cell into a cached pixmap; whole draws every cell in
 * place on one image.
 */
#include "platform/PictureStrip.h"

#include <QPainter>

namespace platform {

PictureStrip::PictureStrip(int columns, int rows, CellPainter painter, QSize cellSize)
    : m_columns(columns), m_rows(rows), m_painter(std::move(painter)), m_cellSize(cellSize)
{
}

void PictureStrip::paintCell(QPainter &painter, int n, const QRectF &box) const
{
    painter.save();
    painter.setClipRect(box);
    painter.translate(box.topLeft());
    // A 100x100 cell asked for at 50x25 is scaled by 0.5 across and 0.25 down.
    painter.scale(box.width() / m_cellSize.width(), box.height() / m_cellSize.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter(painter, n);
    painter.restore();
}

QPixmap PictureStrip::cell(int n, const QSize &size, qreal devicePixelRatio) const
{
    if (n < 0 || n >= cellCount() || size.isEmpty())
        return QPixmap();
    // The key holds every input that changes the pixels, so the same cell at another size or ratio
    // is drawn anew.
    const QString key = QStringLiteral("%1/%2x%3@%4").arg(n).arg(size.width()).arg(size.height()).arg(devicePixelRatio);
    if (const auto found = m_cache.constFind(key); found != m_cache.constEnd())
        return found.value();
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    paintCell(painter, n, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    m_cache.insert(key, pixmap);
    return pixmap;
}

QImage PictureStrip::whole(qreal devicePixelRatio) const
{
    QImage image(size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int n = 0; n < cellCount(); ++n) {
        // Cells run row by row: with 3 columns, cell 4 lies at column 1, row 1.
        const QPointF origin((n % m_columns) * m_cellSize.width(), (n / m_columns) * m_cellSize.height());
        paintCell(painter, n, QRectF(origin, QSizeF(m_cellSize)));
    }
    return image;
}

} // namespace platform
