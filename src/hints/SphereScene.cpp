/*
 * Paints balls and the unit cube's edges in perspective from a fixed angle. View turns world
 * points about a pivot and projects them; the pivot is the middle of the frame scene's extent, and
 * Placement scales and shifts the projected frame to fill the target rect, so pictures that share
 * a frame share one view. ScenePainter draws a whole ball as a shaded circle, and a ball cut by
 * cube faces as the convex hull of sampled points with its visible flat faces over it.
 * paintSphereScene draws the cube's hidden edges, then the balls far to near, then the remaining
 * edges.
 */
#include "hints/SphereScene.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace hints {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kYaw = -25 * kPi / 180;  // turned so that the right side shows
constexpr float kPitch = 20 * kPi / 180; // seen from above
constexpr float kDistance = 8;           // from the eye to the middle of the frame
constexpr double kMargin = 0.05;         // of the picture's width, on every side
// Tolerance for treating a coordinate or a dot product as lying on a plane.
constexpr float kOnPlane = 1e-4f;
constexpr int kParallels = 12;
constexpr int kMeridians = 24;
constexpr int kRimPoints = 64;           // a multiple of four: the quarter points lie on the rim
// Lights only the flat cut faces; the balls' gradient uses a fixed offset instead.
const QVector3D kLight = QVector3D(-0.5f, 0.8f, 0.6f).normalized();

QColor mixed(const QColor &colour, const QColor &with, double share)
{
    // Blends channel by channel: share 0 keeps colour, 1 gives with; white at 0.75 turns red (1,
    // 0, 0) into (1, 0.75, 0.75). Alpha is not carried over.
    return QColor::fromRgbF(float(colour.redF() * (1 - share) + with.redF() * share),
                            float(colour.greenF() * (1 - share) + with.greenF() * share),
                            float(colour.blueF() * (1 - share) + with.blueF() * share));
}

// The eye's view of the scene: world points turned and set before the eye, then projected.
class View
{
public:
    explicit View(const QVector3D &pivot) : m_pivot(pivot) {}

    // Turns about the y axis by kYaw, then about the x axis by kPitch; (1, 0, 0) becomes about
    // (0.91, -0.14, 0.40).
    QVector3D turned(const QVector3D &d) const
    {
        const float x = std::cos(kYaw) * d.x() + std::sin(kYaw) * d.z();
        const float z = -std::sin(kYaw) * d.x() + std::cos(kYaw) * d.z();
        return {x, std::cos(kPitch) * d.y() - std::sin(kPitch) * z, std::sin(kPitch) * d.y() + std::cos(kPitch) * z};
    }
    QVector3D eyeSpace(const QVector3D &p) const { return turned(p - m_pivot); }
    // The eye sits at z = kDistance in eye space, looking along -z, so a larger depth is farther
    // away and the pivot has depth 8.
    float depth(const QVector3D &p) const { return kDistance - eyeSpace(p).z(); }
    QPointF project(const QVector3D &p) const
    {
        const QVector3D e = eyeSpace(p);
        // A point at the pivot's depth keeps its size; one a unit nearer (z = 1) grows by 8/7.
        // Screen y grows downwards, hence the sign flip on y.
        const float s = kDistance / (kDistance - e.z());
        return {e.x() * s, -e.y() * s};
    }
    // Scales the radius as at the centre's depth, which approximates a sphere's outline in
    // perspective.
    float projectedRadius(const QVector3D &centre, float radius) const { return radius * kDistance / depth(centre); }
    bool facesEye(const QVector3D &point, const QVector3D &normal) const
    {
        // True when the turned normal points from the point towards the eye, so the front side of
        // the plane is seen.
        return QVector3D::dotProduct(turned(normal), QVector3D(0, 0, kDistance) - eyeSpace(point)) > 0;
    }

private:
    QVector3D m_pivot;
};

// Where the projected scene lands in the picture.
struct Placement
{
    QPointF origin;
    double scale = 1;
    QPointF map(const QPointF &p) const { return origin + p * scale; }
};

// Corner i has x, y and z equal to bits 0, 1 and 2 of i.
const std::array<QVector3D, 8> &cubeCorners()
{
    static const std::array<QVector3D, 8> corners = {
        QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(1, 1, 0),
        QVector3D(0, 0, 1), QVector3D(1, 0, 1), QVector3D(0, 1, 1), QVector3D(1, 1, 1)};
    return corners;
}

bool hasCube(const SphereScene &scene)
{
    return scene.cubeColour.isValid();
}

// The cube counts for the scene's extent where it is drawn or holds pieces; a piece lies
// inside it and adds nothing.
bool cubeCounts(const SphereScene &scene)
{
    // With no balls at all the cube still gives the extent something to hold, so the bounds built
    // from it are never empty.
    return hasCube(scene) || scene.balls.empty()
           || std::any_of(scene.balls.begin(), scene.balls.end(), [](const SceneBall &b) { return b.cutByCube; });
}

QVector3D middleOf(const SphereScene &scene)
{
    // Starts with an inverted box so that the first point taken sets both ends.
    QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::max());
    QVector3D high = -low;
    auto take = [&](const QVector3D &p, float reach) {
        for (int a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], p[a] - reach);
            high[a] = std::max(high[a], p[a] + reach);
        }
    };
    // Cut balls lie inside the cube, which counts whenever one is present, so they add nothing
    // here.
    for (const SceneBall &ball : scene.balls) {
        if (!ball.cutByCube)
            take(ball.centre, ball.radius);
    }
    if (cubeCounts(scene)) {
        take(QVector3D(0, 0, 0), 0);
        take(QVector3D(1, 1, 1), 0);
    }
    // The middle of the axis-aligned box in world units becomes the pivot the view turns about.
    return (low + high) / 2;
}

Placement placementFor(const SphereScene &frame, const View &view, const QRectF &rect)
{
    double left = std::numeric_limits<double>::max(), top = left;
    double right = -left, bottom = -left;
    auto take = [&](const QPointF &p, double reach) {
        left = std::min(left, p.x() - reach);
        right = std::max(right, p.x() + reach);
        top = std::min(top, p.y() - reach);
        bottom = std::max(bottom, p.y() + reach);
    };
    for (const SceneBall &ball : frame.balls) {
        if (!ball.cutByCube)
            take(view.project(ball.centre), view.projectedRadius(ball.centre, ball.radius));
    }
    if (cubeCounts(frame)) {
        for (const QVector3D &corner : cubeCorners())
            take(view.project(corner), 0);
    }
    const QRectF bounds(QPointF(left, top), QPointF(right, bottom));
    const QRectF room = rect.adjusted(rect.width() * kMargin, rect.height() * kMargin,
                                      -rect.width() * kMargin, -rect.height() * kMargin);
    Placement placement;
    // Fits the bounds into the room at one scale; the floor of 1e-6 keeps a single point from
    // dividing by zero. Example: a 200 × 100 rect gives a 180 × 90 room, and bounds of 3 × 2 give
    // min(60, 45) = 45.
    placement.scale = std::min(room.width() / std::max(bounds.width(), 1e-6),
                               room.height() / std::max(bounds.height(), 1e-6));
    // Puts the bounds' centre on the room's centre.
    placement.origin = room.center() - bounds.center() * placement.scale;
    return placement;
}

// The outward normals of the cube's faces that pass through a cut ball's centre.
std::vector<QVector3D> cutsOf(const SceneBall &ball)
{
    std::vector<QVector3D> cuts;
    if (!ball.cutByCube)
        return cuts;
    for (int a = 0; a < 3; ++a) {
        QVector3D normal;
        // A centre on the plane x = 0 gives normal (-1, 0, 0), so the kept part lies at x ≥ 0
        // inside the cube; a centre at a cube corner gets three cuts and keeps an eighth, one on a
        // face keeps a half. A cut ball whose centre is on no face gets no cuts and is drawn
        // whole.
        if (std::abs(ball.centre[a]) < kOnPlane)
            normal[a] = -1;
        else if (std::abs(ball.centre[a] - 1) < kOnPlane)
            normal[a] = 1;
        else
            continue;
        cuts.push_back(normal);
    }
    return cuts;
}

bool insideCuts(const QVector3D &p, const SceneBall &ball, const std::vector<QVector3D> &cuts)
{
    return std::all_of(cuts.begin(), cuts.end(), [&](const QVector3D &n) {
        // Keeps points that are not beyond any cut plane through the centre, with a tolerance so
        // points on a plane count; with no cuts every point is inside.
        return QVector3D::dotProduct(p - ball.centre, n) <= kOnPlane;
    });
}

// Points on the rim of the ball's flat face in the plane with normal `cut`, as far as they lie
// inside the other cuts, and the centre.
std::vector<QVector3D> cutFacePoints(const SceneBall &ball, const std::vector<QVector3D> &cuts, const QVector3D &cut)
{
    QVector3D u, v;
    // u and v span the cut plane: for cut (-1, 0, 0), u = (0, 1, 0) and v = (0, 0, 1).
    const int axis = cut.x() != 0 ? 0 : (cut.y() != 0 ? 1 : 2);
    u[(axis + 1) % 3] = 1;
    v[(axis + 2) % 3] = 1;
    // The centre lies on every cut plane, so it belongs to each flat face.
    std::vector<QVector3D> points{ball.centre};
    for (int i = 0; i < kRimPoints; ++i) {
        const float angle = 2 * kPi * float(i) / kRimPoints;
        const QVector3D p = ball.centre + ball.radius * (std::cos(angle) * u + std::sin(angle) * v);
        // Points of this face's own plane give a dot product of 0 and pass; the other cuts trim
        // the disc to a half or a quarter.
        if (insideCuts(p, ball, cuts))
            points.push_back(p);
    }
    return points;
}

std::vector<QVector3D> surfacePoints(const SceneBall &ball, const std::vector<QVector3D> &cuts)
{
    std::vector<QVector3D> points;
    // Samples 13 rings from pole to pole with y as the axis, 24 points each; the poles repeat 24
    // times, which the hull absorbs.
    for (int i = 0; i <= kParallels; ++i) {
        const float polar = kPi * float(i) / kParallels;
        for (int j = 0; j < kMeridians; ++j) {
            const float around = 2 * kPi * float(j) / kMeridians;
            const QVector3D p = ball.centre + ball.radius * QVector3D(std::sin(polar) * std::cos(around), std::cos(polar),
                                                                      std::sin(polar) * std::sin(around));
            if (insideCuts(p, ball, cuts))
                points.push_back(p);
        }
    }
    return points;
}

double cross(const QPointF &o, const QPointF &a, const QPointF &b)
{
    // The z part of (a - o) × (b - o): its sign tells on which side of the line from o through a
    // the point b lies, and it is zero when they are collinear.
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Andrew's monotone chain: sorts by x then y, builds the lower chain, then the upper chain going
// back along the sorted points.
QPolygonF convexHull(std::vector<QPointF> points)
{
    std::sort(points.begin(), points.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    // Fewer than three points are returned in sorted order.
    if (points.size() < 3)
        return QPolygonF(QVector<QPointF>(points.begin(), points.end()));
    std::vector<QPointF> hull(2 * points.size());
    std::size_t k = 0;
    for (const QPointF &p : points) {
        // Popping on zero drops collinear and repeated points, so only corners where the chain
        // turns remain.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // i starts at the next-to-last point, since the last one already ends the lower chain; lower
    // keeps the upper pass from popping into the lower chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The last point pushed repeats the first, so it is cut off.
    hull.resize(k - 1);
    return QPolygonF(QVector<QPointF>(hull.begin(), hull.end()));
}

// Draws through one view and placement; it holds a reference to the view, which must outlive it.
class ScenePainter
{
public:
    ScenePainter(QPainter &painter, const View &view, const Placement &placement, double unit)
        : m_painter(painter), m_view(view), m_placement(placement), m_unit(unit)
    {
    }

    QPointF at(const QVector3D &p) const { return m_placement.map(m_view.project(p)); }

    QPolygonF outline(const std::vector<QVector3D> &points) const
    {
        std::vector<QPointF> projected;
        projected.reserve(points.size());
        for (const QVector3D &p : points)
            projected.push_back(at(p));
        // The hull of the projected samples stands for the outline, which works because a cut ball
        // is convex.
        return convexHull(std::move(projected));
    }

    QRadialGradient shading(const SceneBall &ball) const
    {
        const double radius = m_view.projectedRadius(ball.centre, ball.radius) * m_placement.scale;
        const QPointF light = at(ball.centre) + QPointF(-0.35, -0.4) * radius;
        // Centre and focal point both sit at the highlight, about 0.53 radii up and left of the
        // ball's centre, so the far rim lies about 1.53 radii away and reaches the dark end of the
        // 1.5-radius gradient.
        QRadialGradient gradient(light, radius * 1.5, light);
        gradient.setColorAt(0, mixed(ball.colour, Qt::white, 0.75));
        gradient.setColorAt(0.25, mixed(ball.colour, Qt::white, 0.25));
        gradient.setColorAt(0.7, ball.colour);
        gradient.setColorAt(1, mixed(ball.colour, Qt::black, 0.55));
        return gradient;
    }

    void drawBall(const SceneBall &ball)
    {
        const std::vector<QVector3D> cuts = cutsOf(ball);
        // Pen widths follow m_unit, a hundredth of the rect's width, so lines keep their share of
        // the picture at any size.
        m_painter.setPen(QPen(mixed(ball.colour, Qt::black, 0.6), 0.5 * m_unit));
        m_painter.setBrush(shading(ball));
        if (cuts.empty()) {
            const double radius = m_view.projectedRadius(ball.centre, ball.radius) * m_placement.scale;
            m_painter.drawEllipse(at(ball.centre), radius, radius);
            return;
        }
        // A cut ball is convex: its curved surface shows where no flat face that looks at the eye
        // lies over its outline.
        std::vector<QVector3D> points = surfacePoints(ball, cuts);
        for (const QVector3D &cut : cuts) {
            const std::vector<QVector3D> face = cutFacePoints(ball, cuts, cut);
            points.insert(points.end(), face.begin(), face.end());
        }
        // The curved part is filled first; the flat faces that face the eye are painted over it.
        m_painter.drawPolygon(outline(points));
        for (const QVector3D &cut : cuts) {
            if (!m_view.facesEye(ball.centre, cut))
                continue;
            // Brightness runs from 0.8 for a face turned away from the light up to 1: a top face
            // (0, 1, 0) gives a dot product of 0.72 and a light of 0.94, so about 6 % black is
            // mixed in.
            const double light = 0.8 + 0.2 * std::max(0.0f, QVector3D::dotProduct(cut, kLight));
            m_painter.setBrush(mixed(ball.cutColour, Qt::black, 1 - light));
            m_painter.setPen(QPen(mixed(ball.cutColour, Qt::black, 0.5), 0.5 * m_unit));
            m_painter.drawPolygon(outline(cutFacePoints(ball, cuts, cut)));
        }
    }

    void drawEdges(const QColor &colour, bool behind)
    {
        const std::array<QVector3D, 8> &corners = cubeCorners();
        // The three edges that meet at the farthest corner are counted as hidden.
        const QVector3D *farthest = &corners[0];
        for (const QVector3D &corner : corners) {
            if (m_view.depth(corner) > m_view.depth(*farthest))
                farthest = &corner;
        }
        m_painter.setPen(QPen(colour, 1.2 * m_unit, Qt::SolidLine, Qt::RoundCap));
        for (std::size_t a = 0; a < corners.size(); ++a) {
            for (std::size_t b = a + 1; b < corners.size(); ++b) {
                // Corners have whole-number coordinates, so exactly the 12 edge pairs have squared
                // length 1.
                if ((corners[a] - corners[b]).lengthSquared() != 1)
                    continue; // not an edge
                // The farthest corner is told by its address in the static array.
                const bool hidden = &corners[a] == farthest || &corners[b] == farthest;
                // behind true draws the hidden edges; false draws all the others.
                if (hidden == behind)
                    m_painter.drawLine(at(corners[a]), at(corners[b]));
            }
        }
    }

private:
    QPainter &m_painter;
    const View &m_view;
    Placement m_placement;
    double m_unit;
};

// The depth of what shows of a ball: its centre, or the middle of its cut part.
float depthOf(const SceneBall &ball, const View &view)
{
    QVector3D middle = ball.centre;
    for (const QVector3D &cut : cutsOf(ball))
        middle -= cut * (0.375f * ball.radius);
    return view.depth(middle);
}

} // namespace

void paintSphereScene(QPainter &painter, const SphereScene &scene, const SphereScene &frame, const QRectF &rect)
{
    // View and placement come from frame, not scene, so pictures that share a frame use one pivot
    // and one scale.
    const View view(middleOf(frame));
    ScenePainter draw(painter, view, placementFor(frame, view, rect), rect.width() / 100);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(rect);
    if (hasCube(scene))
        draw.drawEdges(scene.cubeColour, true);
    std::vector<const SceneBall *> order;
    for (const SceneBall &ball : scene.balls)
        order.push_back(&ball);
    // Sorts far to near by depthOf; stable_sort keeps scene order at equal depths, so the later
    // ball is painted over the earlier one.
    std::stable_sort(order.begin(), order.end(), [&view](const SceneBall *a, const SceneBall *b) {
        return depthOf(*a, view) > depthOf(*b, view);
    });
    for (const SceneBall *ball : order)
        draw.drawBall(*ball);
    // The front edges go last so that they lie over the balls.
    if (hasCube(scene))
        draw.drawEdges(scene.cubeColour, false);
    painter.restore();
}

} // namespace hints
