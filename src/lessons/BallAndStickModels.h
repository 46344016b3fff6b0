#pragma once

#include <vector>

namespace lessons {

// What each cell of the ball-and-stick strip shows: balls in a small scene of cell units (x to the
// right, y downwards, z towards the viewer, 0 to 100 across the cell), sticks between them, and the
// dotted edges of a tetrahedron where the model has one.

enum class BallColour { DarkBlue, Green, Red };

struct Ball
{
    double x;
    double y;
    double z;
    double radius;
    BallColour colour;
};

struct Stick
{
    int first; // balls, by index
    int second;
    int count; // 1, 2 or 3 parallel sticks: a single, double or triple bond
};

struct DottedEdge
{
    int first;
    int second;
};

struct BallAndStickModel
{
    std::vector<Ball> balls;
    std::vector<Stick> sticks;
    std::vector<DottedEdge> dottedEdges;
};

// The models of cells 0 to 13 in cell order.
const std::vector<BallAndStickModel> &ballAndStickModels();

} // namespace lessons
