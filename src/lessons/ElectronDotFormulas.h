#pragma once

#include <vector>

namespace lessons {

// What each cell of the electron-dot strip shows: the atoms of one molecule or ion set on a small
// grid, the electron pairs that grid neighbours share, and the lone pairs on the atoms' free sides.
// Each atom brings its own valence electrons, and they are drawn in its colour; two bonded atoms
// never share a colour, so every shared pair shows where its electrons come from.

enum class DotColour { Red, Blue, Green };
enum class Side { Left, Right, Up, Down };

struct DotAtom
{
    const char *symbol;
    int column; // place on the grid: bonded atoms are one step apart in a row or a column
    int row;
    DotColour colour;
};

struct DotBond
{
    int first; // atoms, by index
    int second;
    int pairs; // 1, 2 or 3
    int givenBy = -1; // the atom that gives both electrons of the pair (a coordinate bond); -1: one each
};

struct DotLonePair
{
    int atom;
    Side side;
};

struct ElectronDotFormula
{
    std::vector<DotAtom> atoms;
    std::vector<DotBond> bonds;
    std::vector<DotLonePair> lonePairs;
    bool cation = false; // in square brackets with "+" at the upper right
};

// The formulas of cells 0 to 27 in cell order; the last cell is empty.
const std::vector<ElectronDotFormula> &electronDotFormulas();

} // namespace lessons
