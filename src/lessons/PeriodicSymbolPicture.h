#pragma once

#include <QSizeF>

class QPainter;

namespace lessons {

// The lesson's periodic table for symbol questions: the symbols of 37 elements in their cells,
// the other cells empty.
void paintPeriodicSymbolPicture(QPainter &painter, const QSizeF &size);

} // namespace lessons
