#pragma once

#include <QRect>

#include <vector>

namespace hints {

// The table that compares the four kinds of crystal, as FrmHint5 shows it: every heading and
// value cell with its place, its look and its text. The picture is painted from these cells and
// the click regions of the window are placed from the same rows, so the two cannot drift apart.

enum class CrystalCellKind {
    ColumnHeading,   // the top row: teal
    RowHeading,      // 構成粒子 … 物質の例: green
    PropertyHeading, // 性質 and its five properties: olive
    Value,           // light grey, navy text
    RaisedValue,     // a value cell drawn raised like a button
};

struct CrystalCell
{
    int left, top, width, height; // twips on the window, as the click region over it lies
    CrystalCellKind kind;
    const char *text;             // lines separated by '\n'
    int region = -1;              // index of the click region over the cell; -1: none
    bool upright = false;         // written top to bottom, one character under another
};

constexpr int kCrystalRegionCount = 36;

// Every cell of the table, row by row.
const std::vector<CrystalCell> &crystalTableCells();

// The cell under click region `region` (0 .. 35).
const CrystalCell &crystalRegionCell(int region);

// Where click region `region` lies on the window, in twips (left, top, width, height).
QRect crystalRegionTwips(int region);

} // namespace hints
