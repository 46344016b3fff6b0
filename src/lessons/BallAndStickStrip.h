#pragma once

class QPainter;
class QRectF;

// The ball-and-stick strip: 700 × 200 pixels, two rows of seven cells, one model a cell as
// BallAndStickModels says.
constexpr int kBallAndStickRows = 2;
constexpr int kBallAndStickCells = 14;

// Paints cell `cell` (0 to 13) at the size of `target`: shaded balls, far ones first, with the sticks
// and dotted edges between them.
void paintBallAndStickCell(QPainter &painter, int cell, const QRectF &target);
