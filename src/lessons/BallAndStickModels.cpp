/*
 * Holds the fixed ball-and-stick models of the strip's cells in cell order, written as brace lists
 * of balls (x, y, z, radius, colour), sticks (two ball indices and a bond count) and dotted edges;
 * two helpers build the repeated shapes of equal pairs and tetrahedra.
 */
#include "lessons/BallAndStickModels.h"

namespace lessons {

namespace {

// Short colour names keep the coordinate tables readable.
constexpr BallColour DB = BallColour::DarkBlue;
constexpr BallColour G = BallColour::Green;
constexpr BallColour R = BallColour::Red;

// Two equal balls joined by `count` sticks.
BallAndStickModel equalPair(int count)
{
    // Balls at x 30 and 70 on the middle line with radius 13; the single stick entry joins balls 0
    // and 1 with the given count.
    return {{{30, 50, 0, 13, DB}, {70, 50, 0, 13, DB}}, {{0, 1, count}}, {}};
}

// A central ball with four corner balls, the corners joined by dotted lines; the top corner may be
// of another kind.
BallAndStickModel tetrahedron(BallColour top, double topRadius)
{
    // Ball 0 is the green centre; balls 1 to 4 are the corners, each joined to it by a single
    // stick, and the six dotted edges are every pair of corners. The top corner sits at z 9 with
    // the caller's colour and radius.
    return {{{50, 54, 0, 12, G}, {50, 19, 9, topRadius, top}, {17, 64, -9, 9, R}, {72, 59, -28, 9, R}, {62, 74, 28, 9, R}},
            {{0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1}},
            {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};
}

} // namespace

const std::vector<BallAndStickModel> &ballAndStickModels()
{
    // Built once on the first call; the returned reference stays valid for the rest of the run,
    // and each cell's index is its position in this list.
    static const std::vector<BallAndStickModel> models = {
        equalPair(1), // 0
        equalPair(2), // 1
        equalPair(3), // 2
        // 3 hydrogen and one larger atom
        {{{28, 50, 0, 9, DB}, {66, 50, 0, 16, G}}, {{0, 1, 1}}, {}},
        // 4 O=C=O
        {{{16, 50, 0, 10, DB}, {50, 50, 0, 11, G}, {84, 50, 0, 10, DB}}, {{0, 1, 2}, {1, 2, 2}}, {}},
        // 5 bent
        {{{50, 38, 0, 14, DB}, {22, 62, 0, 9, R}, {78, 62, 0, 9, R}}, {{0, 1, 1}, {0, 2, 1}}, {}},
        // 6 pyramid
        {{{50, 34, 0, 14, DB}, {21, 56, -12, 9, R}, {77, 53, -26, 9, R}, {57, 74, 26, 9, R}},
         {{0, 1, 1}, {0, 2, 1}, {0, 3, 1}},
         {}},
        tetrahedron(R, 9), // 7
        // 8 ethane-like, staggered
        {{{36.8, 51.2, 4.6, 10, G}, {27.4, 24.8, 15.3, 7, R}, {35.8, 71.7, 26.5, 7, R}, {19.1, 59.8, -18, 7, R},
          {63.2, 48.8, -4.6, 10, G}, {80.9, 40.2, 18, 7, R}, {72.6, 75.2, -15.3, 7, R}, {64.2, 28.3, -26.5, 7, R}},
         {{0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1}, {4, 5, 1}, {4, 6, 1}, {4, 7, 1}},
         {}},
        // 9 ethene-like, flat
        {{{35, 50, 0, 10, G}, {65, 50, 0, 10, G}, {20, 29, 0, 7, R}, {20, 71, 0, 7, R}, {80, 29, 0, 7, R},
          {80, 71, 0, 7, R}},
         {{0, 1, 2}, {0, 2, 1}, {0, 3, 1}, {1, 4, 1}, {1, 5, 1}},
         {}},
        // 10 ethyne-like
        {{{10, 50, 0, 7, R}, {34, 50, 0, 9, G}, {66, 50, 0, 9, G}, {90, 50, 0, 7, R}},
         {{0, 1, 1}, {1, 2, 3}, {2, 3, 1}},
         {}},
        // 11 H–C≡N
        {{{12, 50, 0, 7, R}, {40, 50, 0, 10, G}, {76, 50, 0, 11, DB}}, {{0, 1, 1}, {1, 2, 3}}, {}},
        // 12 CH3OH-like
        {{{36.8, 51.2, 4.6, 10, G}, {27.4, 24.8, 15.3, 7, R}, {35.8, 71.7, 26.5, 7, R}, {19.1, 59.8, -18, 7, R},
          {63.2, 48.8, -4.6, 10, DB}, {72.6, 75.2, -15.3, 7, R}},
         {{0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1}, {4, 5, 1}},
         {}},
        tetrahedron(DB, 11), // 13 CH3X-like
    };
    return models;
}

} // namespace lessons
