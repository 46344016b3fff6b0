/*
 * Describes each of the 24 lattice pictures as groups of spheres in unit-cube coordinates, and
 * paints them on demand. A cell's groups expand into one sphere scene, each place raised by its
 * group's lift. paintSphereScene then draws the scene into the 100 × 100 cell, framed either by
 * the scene itself or by another cell's scene so that a series of steps keeps one scale.
 */
#include "hints/LatticeStrip.h"

#include "hints/SphereScene.h"
#include "platform/PictureStrip.h"

#include <QPainter>
#include <QRectF>

#include <cmath>
#include <vector>

namespace hints {

namespace {

const QColor kOlive(128, 128, 0);
const QColor kGreen(0, 128, 0);
const QColor kTeal(0, 128, 128);
const QColor kPurple(128, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kLightGreen(128, 255, 128);
const QColor kWhiteLines(255, 255, 255);
const QColor kBlackLines(0, 0, 0);

// Spheres that touch: along the cube's diagonal (body-centred), along a face's diagonal
// (face-centred), in a plane and between layers (hexagonal packing, neighbours 1 apart).
const float kBodyCentredRadius = std::sqrt(3.0f) / 4;
// Check: a body-centred corner (0,0,0) and the centre (0.5,0.5,0.5) are √3/2 ≈ 0.866 apart, twice
// 0.433. A face-centred corner and a face middle are √2/2 ≈ 0.707 apart, twice 0.354.
const float kFaceCentredRadius = std::sqrt(2.0f) / 4;
constexpr float kHexagonalRadius = 0.5f;
// A sphere of the next layer sits over a hollow 1/√3 in plan from three touching neighbours.
// Touching them at distance 1 needs a height h with 1/3 + h² = 1, so h ≈ 0.816.
const float kHexagonalLayerStep = std::sqrt(2.0f / 3);
// Added to a group's lift so that a layer is drawn 0.55 above its resting place, in cells 5, 6, 8,
// 10, 12 and 13.
constexpr float kApart = 0.55f;
// The neighbours of the particle looked at are drawn smaller, so that it shows between them.
constexpr float kNeighbourRadius = 0.3f; // the gap that sets a layer apart from the one below

using Points = std::vector<QVector3D>;

const Points kCorners = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 0}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}};
const Points kBottomCorners = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}};
const Points kSixCorners = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 0}, {1, 1, 0}};
const Points kCentre = {{0.5f, 0.5f, 0.5f}};
const Points kBottomFace = {{0.5f, 0, 0.5f}};
const Points kSideFaces = {{0.5f, 0.5f, 0}, {0, 0.5f, 0.5f}, {1, 0.5f, 0.5f}, {0.5f, 0.5f, 1}};
const Points kThreeFaces = {{0.5f, 0, 0.5f}, {0.5f, 0.5f, 0}, {0, 0.5f, 0.5f}};
const Points kFiveFaces = {{0.5f, 0, 0.5f}, {0.5f, 0.5f, 0}, {0, 0.5f, 0.5f}, {1, 0.5f, 0.5f}, {0.5f, 0.5f, 1}};
const Points kFaces = {{0.5f, 0, 0.5f}, {0.5f, 1, 0.5f}, {0.5f, 0.5f, 0}, {0, 0.5f, 0.5f}, {1, 0.5f, 0.5f}, {0.5f, 0.5f, 1}};
// A layer of the face-centred lattice: the bottom face's corners and middle.
const Points kFiveLayer = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0.5f, 0, 0.5f}};

// A hexagonal layer: a sphere and the six around it; the three that sit in every other hollow.
Points hexagonLayer()
{
    // The centre comes first, then six places 60° apart on the unit circle. Each neighbour is
    // therefore 1 from the centre and from the next neighbour, two radii of 0.5. kSixAround relies
    // on the centre being first.
    Points points{{0, 0, 0}};
    for (int k = 0; k < 6; ++k) {
        const float angle = float(k) * 3.14159265f / 3;
        points.push_back({std::cos(angle), 0, std::sin(angle)});
    }
    return points;
}
Points hollowLayer()
{
    Points points;
    for (int k = 0; k < 3; ++k) {
        // Places at 30°, 150° and 270°, radius 1/√3 ≈ 0.577. The 30° place is the centroid of the
        // centre, (1,0,0) and the 60° neighbour, so these are every other hollow of the layer.
        const float angle = (float(k) * 120 + 30) * 3.14159265f / 180;
        points.push_back({std::cos(angle) / std::sqrt(3.0f), 0, std::sin(angle) / std::sqrt(3.0f)});
    }
    return points;
}
const Points kSevenLayer = hexagonLayer();
// All seven places except the first, leaving the ring around cell 13's purple middle sphere.
const Points kSixAround(kSevenLayer.begin() + 1, kSevenLayer.end());
const Points kMiddleOfLayer = {{0, 0, 0}};
const Points kThreeLayer = hollowLayer();

// Spheres of one colour at the given places, raised by `lift`; pieces are cut by the cube.
struct Group
{
    // Refers to one of this file's point lists, which live for the whole program, instead of
    // owning a copy.
    const Points &places;
    QColor colour;
    float radius;
    float lift = 0;
    QColor cutColour = {}; // valid: the spheres are cut down to the cube, their cut faces this colour
};

struct Cell
{
    std::vector<Group> groups;
    QColor cubeColour = {};
    int frameCell = -1; // the cell whose picture sets the scale; -1: its own
};

// The index is the cell's number in the strip; the table is built on the first call. Cells 1 and 2
// are framed by cell 3, cells 5 and 7 by cell 6, and cells 10 and 11 by cell 12, so spheres keep
// their size between clicks.
const std::vector<Cell> &cells()
{
    const float bcc = kBodyCentredRadius;
    const float fcc = kFaceCentredRadius;
    const float hcp = kHexagonalRadius;
    const float step = kHexagonalLayerStep;
    const float near = kNeighbourRadius;
    static const std::vector<Cell> table = {
        /* 0 */ {{{kCorners, kOlive, bcc}, {kCentre, kOlive, bcc}}, kWhiteLines},
        /* 1 */ {{{kCentre, kPurple, near}}, {}, 3},
        /* 2 */ {{{kBottomCorners, kOlive, near}, {kCentre, kPurple, near}}, {}, 3},
        /* 3 */ {{{kCorners, kOlive, near}, {kCentre, kPurple, near}}},
        /* 4 */ {{{kCorners, kGreen, fcc}, {kFaces, kGreen, fcc}}, kWhiteLines},
        /* 5 */ {{{kFiveLayer, kGreen, fcc}, {kSideFaces, kGreen, fcc, kApart}}, {}, 6},
        /* 6 */ {{{kFiveLayer, kGreen, fcc}, {kSideFaces, kGreen, fcc}, {kFiveLayer, kGreen, fcc, 1 + kApart}}},
        /* 7 */ {{{kFiveLayer, kGreen, fcc}, {kSideFaces, kGreen, fcc}, {kFiveLayer, kGreen, fcc, 1}}, {}, 6},
        /* 8 */ {{{kBottomCorners, kGreen, fcc}, {kBottomFace, kPurple, fcc}, {kSideFaces, kGreen, fcc, kApart}}},
        /* 9 */ {{{kSevenLayer, kTeal, hcp}, {kThreeLayer, kTeal, hcp, step}, {kSevenLayer, kTeal, hcp, 2 * step}}},
        /* 10 */ {{{kSevenLayer, kTeal, hcp}, {kThreeLayer, kTeal, hcp, step + kApart}}, {}, 12},
        /* 11 */ {{{kSevenLayer, kTeal, hcp}, {kThreeLayer, kTeal, hcp, step}}, {}, 12},
        /* 12 */ {{{kSevenLayer, kTeal, hcp}, {kThreeLayer, kTeal, hcp, step},
                   {kSevenLayer, kTeal, hcp, 2 * step + kApart}}},
        /* 13 */ {{{kSixAround, kTeal, hcp}, {kMiddleOfLayer, kPurple, hcp}, {kThreeLayer, kTeal, hcp, step + kApart}}},
        /* 14 */ {{{kBottomCorners, kOlive, bcc, 0, kYellow}}, kBlackLines},
        /* 15 */ {{{kBottomCorners, kOlive, bcc, 0, kYellow}, {kCentre, kOlive, bcc}}, kBlackLines},
        /* 16 */ {{{kCorners, kOlive, bcc, 0, kYellow}, {kCentre, kOlive, bcc}}, kBlackLines},
        /* 17 */ {{}, kBlackLines},
        /* 18 */ {{{kBottomCorners, kGreen, fcc, 0, kLightGreen}, {kBottomFace, kGreen, fcc, 0, kLightGreen}}, kBlackLines},
        /* 19 */ {{{kBottomCorners, kGreen, fcc, 0, kLightGreen}, {kThreeFaces, kGreen, fcc, 0, kLightGreen}}, kBlackLines},
        /* 20 */ {{{kBottomCorners, kGreen, fcc, 0, kLightGreen}, {kFiveFaces, kGreen, fcc, 0, kLightGreen}}, kBlackLines},
        /* 21 */ {{{kSixCorners, kGreen, fcc, 0, kLightGreen}, {kFaces, kGreen, fcc, 0, kLightGreen}}, kBlackLines},
        /* 22 */ {{{kCorners, kGreen, fcc, 0, kLightGreen}, {kFaces, kGreen, fcc, 0, kLightGreen}}, kBlackLines},
        /* 23 */ {},
    };
    return table;
}

SphereScene sceneOf(const Cell &cell)
{
    SphereScene scene;
    scene.cubeColour = cell.cubeColour;
    for (const Group &group : cell.groups) {
        // Balls are cut only when their group has a valid cut colour, which is true in cells 14 to
        // 22.
        for (const QVector3D &place : group.places) {
            scene.balls.push_back({place + QVector3D(0, group.lift, 0), group.radius, group.colour,
                                   group.cutColour.isValid(), group.cutColour});
        }
    }
    return scene;
}

} // namespace

void paintLatticeCell(QPainter &painter, int cell)
{
    const QRectF rect(QPointF(0, 0), QSizeF(kLatticeCellSize));
    // White goes down first, so an out-of-range number or the empty cell 23 still gives a blank
    // cell. Cell 17 has no spheres but has a cube colour, so it still draws.
    painter.fillRect(rect, Qt::white);
    if (cell < 0 || cell >= kLatticeCellCount)
        return;
    const Cell &shown = cells()[std::size_t(cell)];
    if (shown.groups.empty() && !shown.cubeColour.isValid())
        return;
    const SphereScene scene = sceneOf(shown);
    if (shown.frameCell < 0)
        paintSphereScene(painter, scene, scene, rect);
    else
        paintSphereScene(painter, scene, sceneOf(cells()[std::size_t(shown.frameCell)]), rect);
}

const platform::PictureStrip &latticeStrip()
{
    static const platform::PictureStrip strip(kLatticeStripColumns, kLatticeStripRows, paintLatticeCell,
                                              kLatticeCellSize);
    return strip;
}

} // namespace hints
