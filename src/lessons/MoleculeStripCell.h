#pragma once

class QPainter;

namespace lessons {

// The two molecule strips (electron-dot formulas, ball-and-stick models) share their cells: 100 × 100
// pixels on white, seven to a row, numbered row by row from 0, with a 1-pixel black line in the
// first pixel column of every cell but the first of its row and in the first pixel row of every
// cell below the first row.
constexpr int kMoleculeStripColumns = 7;
constexpr double kMoleculeCellSide = 100.0;

// Paints cell `cell`'s white ground and dividing lines, in the cell's own units (0 to 100 each way).
void paintMoleculeCellGround(QPainter &painter, int cell);

} // namespace lessons
