#pragma once

#include <QSizeF>
#include <QString>

class QPainter;

namespace lessons {

// The lesson's periodic table for region questions: the cells divided into twelve regions, each
// bounded by a thick line and lettered in katakana, ア to シ.
void paintPeriodicRegionPicture(QPainter &painter, const QSizeF &size);

// The letter of the region a cell belongs to; empty for a cell in no region.
QString periodicRegionOf(int group, int period);

} // namespace lessons
