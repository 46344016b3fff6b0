#pragma once

#include <QRect>

namespace hints {

// The periodic-table hint's picture in its window, in twips.
inline constexpr QRect kPeriodicHintPictureTwips(165, 45, 8580, 3630);

// Element place `index` (1 to 20, hydrogen to calcium) in the periodic-table hint window, in
// twips: over its element's cell of the picture, from the cell's top left, 465 × 450.
QRect periodicElementPlaceTwips(int index);

} // namespace hints
