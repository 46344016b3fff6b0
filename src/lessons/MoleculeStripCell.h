#pragma once

class QPainter;
class QRectF;

// The two molecule strips (electron-dot formulas, ball-and-stick models) share their cells: 100 × 100
// pixels on white, seven to a row, numbered row by row from 0, with a 1-pixel black line in the
// first pixel column of every cell but the first of its row and in the first pixel row of every
// cell below the first row.
constexpr int kMoleculeStripColumns = 7;
constexpr double kMoleculeCellSide = 100.0;

// Paints cell `cell`'s white ground and dividing lines over the whole of `target`, then sets the
// painter's transform so that the cell's drawing, in cell units of 0 to 100 each way, fills the
// target as far as it can without being distorted, centred. The caller saves and restores the
// painter around the cell.
void beginMoleculeCell(QPainter &painter, int cell, const QRectF &target);
