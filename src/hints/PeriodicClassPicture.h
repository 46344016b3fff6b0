#pragma once

#include "periodictable/PeriodicElements.h"

#include <QColor>
#include <QSize>
#include <QSizeF>

class QPainter;

namespace hints {

// The size in pixels of the periodic-table hint's picture.
inline constexpr QSize kPeriodicClassPictureSize(572, 242);

// The colour of a class's cells and of its swatch in the legend.
QColor classColour(periodictable::ElementClass elementClass);

// The periodic-table hint's picture: every cell with its symbol, coloured by class, the
// lanthanoid and actinoid cells with their words, and a legend of the three classes in the empty
// upper middle of the table.
void paintPeriodicClassPicture(QPainter &painter, const QSizeF &size);

} // namespace hints
