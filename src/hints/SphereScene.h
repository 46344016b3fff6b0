#pragma once

#include <QColor>
#include <QRectF>
#include <QVector3D>

#include <vector>

class QPainter;

namespace hints {

// A ball of a small 3-D scene: a sphere given by its centre, or the part of it that lies inside
// the unit cube [0,1]³ (a corner eighth, a face half), whose flat cut faces have a colour of
// their own.
struct SceneBall
{
    QVector3D centre;
    float radius;
    QColor colour;
    bool cutByCube = false;
    QColor cutColour = {};
};

// Balls and, where its colour is valid, the edges of the unit cube. y points up.
struct SphereScene
{
    std::vector<SceneBall> balls;
    QColor cubeColour = {};
};

// Paints `scene` in perspective, seen from the front, a little from the right and from above:
// the balls back to front, each shaded from a light at the upper left; the cube's edges that lie
// behind everything first, the others last. The view is fitted into `rect` so that `frame` fills
// it: pass the scene itself, or a larger scene that several pictures share, to keep one scale.
void paintSphereScene(QPainter &painter, const SphereScene &scene, const SphereScene &frame,
                      const QRectF &rect);

} // namespace hints
