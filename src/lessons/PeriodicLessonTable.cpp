/*
 * Paints the ground that both lesson periodic-table pictures share, in layers: a white ground,
 * then the headers, then every body cell in grey, and last the element cells repainted white.
 */
#include "lessons/PeriodicLessonTable.h"

#include "periodictable/PeriodicElements.h"
#include "periodictable/PeriodicTableGrid.h"

#include <QPainter>

namespace lessons {

void paintPeriodicLessonTable(QPainter &painter, const periodictable::PeriodicTableGrid &grid, const QSizeF &size)
{
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    grid.paintHeaders(painter, QColor(192, 255, 192), QColor(255, 255, 128));
    for (int period = 1; period <= periodictable::PeriodicTableGrid::kPeriods; ++period) {
        for (int group = 1; group <= periodictable::PeriodicTableGrid::kGroups; ++group)
            grid.paintCell(painter, group, period, QColor(192, 192, 192));
    }
    // Drawn after the grey pass, so each element's cell covers its grey. Cells with no element
    // row, such as period 7 past group 3, stay grey.
    for (const periodictable::PeriodicElement &element : periodictable::periodicElements())
        grid.paintCell(painter, element.group, element.period, Qt::white);
}

} // namespace lessons
