/*
 * Works out the pixel geometry of a periodic-table picture from its size, and paints cells, text
 * and headers onto it. The constructor fixes one whole-pixel step, and cell, inside and every
 * painting method derive their rectangles from it. As a result, neighbouring cells share one line.
 * Painting goes in layers: paintCell fills the cell black and then its inside, and text goes over
 * that.
 */
#include "periodictable/PeriodicTableGrid.h"

#include "periodictable/PeriodicElements.h"
#include "platform/FontMap.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace periodictable {

// Nineteen columns (the header plus 18 groups) and eight rows share the picture. One pixel is held
// back for the final closing line, and floor keeps the step whole. For 571 × 241: min(570/19,
// 240/8) = min(30, 30) = 30.
PeriodicTableGrid::PeriodicTableGrid(const QSizeF &picture)
    : m_step(int(std::floor(std::min((picture.width() - 1) / (kGroups + 1),
                                     (picture.height() - 1) / (kPeriods + 1)))))
{
}

QRect PeriodicTableGrid::cell(int group, int period) const
{
    // The size is step + 1, so a cell takes in the lines on both sides, and group g's right line
    // is group g+1's left line. At step 30, group 2 of period 1 starts at x 60, y 30 and is 31 ×
    // 31.
    return QRect(group * m_step, period * m_step, m_step + 1, m_step + 1);
}

QRect PeriodicTableGrid::cell(const PeriodicElement &element) const
{
    return cell(element.group, element.period);
}

QRect PeriodicTableGrid::inside(int group, int period) const
{
    // One pixel in from each side, which leaves the lines out: 29 × 29 at step 30.
    return cell(group, period).adjusted(1, 1, -1, -1);
}

void PeriodicTableGrid::fillSharp(QPainter &painter, const QRect &rect, const QColor &colour)
{
    painter.save();
    // With antialiasing off, the fill covers whole pixels with no blended edge. save and restore
    // hand the caller back its own hints.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, colour);
    painter.restore();
}

void PeriodicTableGrid::paintCell(QPainter &painter, int group, int period, const QColor &fill) const
{
    // Lines as filled rectangles at whole pixels stay sharp at any device pixel ratio, as drawn
    // lines would not.
    fillSharp(painter, cell(group, period), Qt::black);
    // The black cell goes first and the smaller inside over it, which leaves a one-pixel black
    // frame.
    fillSharp(painter, inside(group, period), fill);
}

void PeriodicTableGrid::writeInCell(QPainter &painter, int group, int period, const QString &text,
                                    const QFont &font, const QColor &colour) const
{
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(inside(group, period)), Qt::AlignCenter, text);
    painter.restore();
}

void PeriodicTableGrid::paintHeaders(QPainter &painter, const QColor &rowColour,
                                     const QColor &columnColour) const
{
    // Header numbers are two fifths of the step: 12 pixels at step 30.
    const QFont numbers = pictureFont("ＭＳ Ｐゴシック", m_step * 2 / 5, true);
    for (int group = 1; group <= kGroups; ++group) {
        paintCell(painter, group, 0, rowColour);
        writeInCell(painter, group, 0, QString::number(group), numbers);
    }
    for (int period = 1; period <= kPeriods; ++period) {
        paintCell(painter, 0, period, columnColour);
        writeInCell(painter, 0, period, QString::number(period), numbers);
    }

    paintCell(painter, 0, 0, Qt::white);
    const QRectF corner(inside(0, 0));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    // The diagonal runs from the inside's top left to one pixel past its bottom right, so it meets
    // the corners of the lines.
    painter.drawLine(corner.topLeft(), corner.bottomRight() + QPointF(1, 1));
    // Three tenths of the step: 9 pixels at step 30.
    painter.setFont(pictureFont("ＭＳ Ｐゴシック", m_step * 3 / 10));
    const QSizeF half = corner.size() / 2;
    painter.drawText(QRectF(corner.center().x(), corner.top(), half.width(), half.height()),
                     Qt::AlignCenter, QStringLiteral("族"));
    // 周期 takes 70 percent of the width of the lower half and sits left, clear of the diagonal's
    // upper part.
    painter.drawText(QRectF(corner.left(), corner.center().y(), corner.width() * 0.7, half.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("周期"));
    painter.restore();
}

QFont PeriodicTableGrid::pictureFont(const char *face, int pixels, bool bold)
{
    QFont font = platform::FontMap::font(QString::fromUtf8(face), 9, bold);
    // std::max keeps the size at 1 pixel or more for very small pictures, where a size derived
    // from the step could reach 0. Setting the pixel size replaces the 9-point size passed above.
    font.setPixelSize(std::max(1, pixels));
    return font;
}

} // namespace periodictable
