#pragma once

#include "platform/PictureStrip.h"

class QPainter;

namespace lessons {

// The ball-and-stick strip: 700 × 200 pixels, two rows of seven cells, one model a cell as
// BallAndStickModels says.
constexpr int kBallAndStickRows = 2;
constexpr int kBallAndStickCells = 14;

// Paints cell `cell` (0 to 13) in its own units (0 to 100 each way): shaded balls, far ones first,
// with the sticks and dotted edges between them.
void paintBallAndStickCell(QPainter &painter, int cell);

// The strip as a lesson window holds it, handing out its cells at the size a picture box asks for.
platform::PictureStrip ballAndStickStrip();

} // namespace lessons
