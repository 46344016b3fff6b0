#include "lessons/MoleculeStripCell.h"

#include <QPainter>

namespace lessons {

void paintMoleculeCellGround(QPainter &painter, int cell)
{
    painter.save();
    // Whole pixels of black and white, however the cell is stretched.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(0, 0, kMoleculeCellSide, kMoleculeCellSide), Qt::white);
    if (cell % kMoleculeStripColumns != 0)
        painter.fillRect(QRectF(0, 0, 1, kMoleculeCellSide), Qt::black);
    if (cell >= kMoleculeStripColumns)
        painter.fillRect(QRectF(0, 0, kMoleculeCellSide, 1), Qt::black);
    painter.restore();
}

} // namespace lessons
