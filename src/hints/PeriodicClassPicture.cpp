/*
 * Paints the periodic-table hint's picture on a grid fitted to the given size. It lays down a
 * white ground, then the headers, then each element cell in its class colour with its symbol, then
 * a three-line legend. Cells and legend swatches both take their colours from one table.
 */
#include "hints/PeriodicClassPicture.h"

#include "periodictable/PeriodicTableGrid.h"

#include <QPainter>

namespace hints {

namespace {

struct ClassLook
{
    periodictable::ElementClass elementClass;
    QColor colour;
    const char *name;
};

const ClassLook kClasses[] = {
    {periodictable::ElementClass::TypicalNonmetal, QColor(0, 255, 255), "典型非金属元素"},
    {periodictable::ElementClass::TypicalMetal, QColor(153, 187, 255), "典型金属元素"},
    {periodictable::ElementClass::TransitionMetal, QColor(102, 221, 102), "遷移金属元素"},
};

// The legend: a swatch and the class name on each of three lines, over groups 4 to 8 of
// periods 1 to 3.
void paintLegend(QPainter &painter, const periodictable::PeriodicTableGrid &grid)
{
    const QRect area = grid.cell(4, 1).united(grid.cell(8, 3));
    // Example: an area 90 pixels high gives lines of 30 and a font of 12. The row is inset 10, the
    // swatch is 30 × 15 and sits 7 down, and the name starts 40 in from the row's left.
    const int line = area.height() / 3;
    const QFont font = periodictable::PeriodicTableGrid::pictureFont("ＭＳ Ｐゴシック", line * 2 / 5, true);
    // save and restore keep the font change out of the caller's later drawing.
    painter.save();
    painter.setFont(font);
    for (int i = 0; i < 3; ++i) {
        const QRect row(area.left() + line / 3, area.top() + i * line, area.width() - line / 3, line);
        const QRect swatch(row.left(), row.top() + line / 4, line, line / 2);
        // Black first, then the colour inset by one pixel, which leaves a one-pixel black border.
        periodictable::PeriodicTableGrid::fillSharp(painter, swatch, Qt::black);
        periodictable::PeriodicTableGrid::fillSharp(painter, swatch.adjusted(1, 1, -1, -1), kClasses[i].colour);
        painter.drawText(row.adjusted(line + line / 3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(kClasses[i].name));
    }
    painter.restore();
}

} // namespace

QColor classColour(periodictable::ElementClass elementClass)
{
    for (const ClassLook &look : kClasses) {
        if (look.elementClass == elementClass)
            return look.colour;
    }
    // Any class not in the table is painted white.
    return Qt::white;
}

void paintPeriodicClassPicture(QPainter &painter, const QSizeF &size)
{
    const periodictable::PeriodicTableGrid grid(size);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    grid.paintHeaders(painter, QColor(204, 230, 204), QColor(255, 255, 128));

    const QFont symbolFont = periodictable::PeriodicTableGrid::pictureFont("ＭＳ Ｐゴシック", grid.step() / 2, true);
    const QFont wordFont = periodictable::PeriodicTableGrid::pictureFont("ＭＳ Ｐゴシック", grid.step() * 3 / 10);
    for (const periodictable::PeriodicElement &element : periodictable::periodicElements()) {
        const QString text = QString::fromUtf8(element.symbol);
        grid.paintCell(painter, element.group, element.period, classColour(element.elementClass));
        // Symbols containing a line break are the word cells and take the smaller font.
        grid.writeInCell(painter, element.group, element.period, text,
                         text.contains(QLatin1Char('\n')) ? wordFont : symbolFont);
    }
    paintLegend(painter, grid);
}

} // namespace hints
