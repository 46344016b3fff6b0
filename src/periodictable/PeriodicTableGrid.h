#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSizeF>
#include <QString>

class QPainter;

namespace periodictable {

struct PeriodicElement;

// Where the parts of a periodic-table picture lie, for a picture of any size: a header row of
// group numbers, a header column of period numbers and square cells between one-pixel lines,
// all at whole pixels and as large as the picture allows (30 pixels a side in the pictures of
// the lesson and the hint). Every periodic-table picture and everything placed over one takes
// its cells from here.
class PeriodicTableGrid
{
public:
    static constexpr int kGroups = 18;
    static constexpr int kPeriods = 7;

    explicit PeriodicTableGrid(const QSizeF &picture);

    // The side of a cell from one line to the next.
    int step() const { return m_step; }
    // The cell of group 1..18 and period 1..7 with the lines around it; group 0 is the header
    // column, period 0 the header row.
    QRect cell(int group, int period) const;
    QRect cell(const PeriodicElement &element) const;
    // The inside of a cell, within its lines.
    QRect inside(int group, int period) const;

    // Fills a rectangle edge to edge, without blending its edges: sharp at any device pixel ratio.
    static void fillSharp(QPainter &painter, const QRect &rect, const QColor &colour);
    // Fills a cell within black lines.
    void paintCell(QPainter &painter, int group, int period, const QColor &fill) const;
    // Writes a text centred in a cell.
    void writeInCell(QPainter &painter, int group, int period, const QString &text, const QFont &font,
                     const QColor &colour = Qt::black) const;
    // The header row with the group numbers, the header column with the period numbers and the
    // corner cell split by a diagonal into 族 (upper right) and 周期 (lower left).
    void paintHeaders(QPainter &painter, const QColor &rowColour, const QColor &columnColour) const;

    // A font for a picture: a face the windows name, at a size in pixels.
    static QFont pictureFont(const char *face, int pixels, bool bold = false);

private:
    int m_step;
};

} // namespace periodictable
