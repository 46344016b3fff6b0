#pragma once

#include <QSize>

class QPainter;

namespace platform {
class PictureStrip;
}

namespace hints {

// The strip of crystal-lattice pictures that FrmHint52 cuts its pictures from: 4 rows of 6 cells
// of 100 × 100 pixels, numbered 0 to 23 row by row. Cells 0 to 13 show packed spheres (the
// body-centred lattice in olive, the face-centred one in green, the hexagonal packing in teal,
// the particle looked at in purple), cells 14 to 22 the pieces of spheres inside a unit cube;
// cell 17 holds the empty cube and cell 23 nothing.
constexpr int kLatticeStripColumns = 6;
constexpr int kLatticeStripRows = 4;
constexpr int kLatticeCellCount = kLatticeStripColumns * kLatticeStripRows;
constexpr QSize kLatticeCellSize(100, 100);

// Paints cell `cell` on white in the cell's own coordinates (0, 0 to 100, 100).
void paintLatticeCell(QPainter &painter, int cell);

// The strip, handing out each cell drawn anew at the size and pixel ratio asked for.
const platform::PictureStrip &latticeStrip();

} // namespace hints
