#pragma once

#include <QColor>
#include <QSize>
#include <QSizeF>

#include "hints/CrystalTable.h"

class QPainter;

namespace hints {

// The crystal-table picture of FrmHint5, 601 × 391 pixels at its natural size.
constexpr QSize kCrystalTablePictureSize(601, 391);

// Paints the table from its cells, scaled from the natural size to `size`.
void paintCrystalTable(QPainter &painter, const QSizeF &size);

// The ground colour of a kind of cell.
QColor crystalCellColour(CrystalCellKind kind);

} // namespace hints
