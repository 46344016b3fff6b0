#include "lessons/MoleculeStripCell.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>

void beginMoleculeCell(QPainter &painter, int cell, const QRectF &target)
{
    const double scaleX = target.width() / kMoleculeCellSide;
    const double scaleY = target.height() / kMoleculeCellSide;

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(target, Qt::white);
    if (cell % kMoleculeStripColumns != 0)
        painter.fillRect(QRectF(target.left(), target.top(), scaleX, target.height()), Qt::black);
    if (cell >= kMoleculeStripColumns)
        painter.fillRect(QRectF(target.left(), target.top(), target.width(), scaleY), Qt::black);

    const double scale = std::min(scaleX, scaleY);
    painter.translate(target.center());
    painter.scale(scale, scale);
    painter.translate(-kMoleculeCellSide / 2, -kMoleculeCellSide / 2);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}
