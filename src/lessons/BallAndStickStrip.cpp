#include "lessons/BallAndStickStrip.h"

#include "lessons/BallAndStickModels.h"
#include "lessons/MoleculeStripCell.h"

#include <QLineF>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace lessons {

namespace {

// Sizes in cell units.
constexpr double kStickWidth = 3.2;
constexpr double kStickCore = 1.8;
constexpr double kStickSpacing = 4.2; // between the parallel sticks of a double or triple bond
constexpr double kEdgeWidth = 0.8;

const QColor kStickOutline(90, 90, 90);
const QColor kStickColour(215, 215, 215);
const QColor kEdgeColour(40, 40, 40);

QColor colourOf(BallColour colour)
{
    switch (colour) {
    case BallColour::DarkBlue:
        return QColor(30, 40, 170);
    case BallColour::Green:
        return QColor(20, 150, 40);
    case BallColour::Red:
        return QColor(215, 30, 30);
    }
    return Qt::gray;
}

QPointF centreOf(const Ball &ball)
{
    return QPointF(ball.x, ball.y);
}

// A ball lit from the upper left: a pale highlight fading into its colour and darkening to its rim.
void paintBall(QPainter &painter, const Ball &ball)
{
    const QColor colour = colourOf(ball.colour);
    const QPointF centre = centreOf(ball);
    QRadialGradient shade(centre, ball.radius, centre + QPointF(-0.35, -0.4) * ball.radius);
    shade.setColorAt(0, QColor::fromRgbF(0.75 + colour.redF() / 4, 0.75 + colour.greenF() / 4,
                                         0.75 + colour.blueF() / 4));
    shade.setColorAt(0.3, colour.lighter(120));
    shade.setColorAt(1, colour.darker(220));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(centre, ball.radius, ball.radius);
}

// Where the stick from `from` towards `to` leaves the surface of `from`, seen from the front: inside
// the ball's outline when the stick comes towards the viewer.
QPointF stickEnd(const Ball &from, const Ball &to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double dz = to.z - from.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (length <= 0)
        return centreOf(from);
    return centreOf(from) + QPointF(dx, dy) * (from.radius / length);
}

// One, two or three parallel sticks from ball surface to ball surface.
void paintStick(QPainter &painter, const BallAndStickModel &model, const Stick &stick)
{
    const Ball &first = model.balls.at(std::size_t(stick.first));
    const Ball &second = model.balls.at(std::size_t(stick.second));
    const QLineF axis(stickEnd(first, second), stickEnd(second, first));
    const QLineF normal = axis.normalVector().unitVector();
    const QPointF across(normal.dx(), normal.dy());
    for (int i = 0; i < stick.count; ++i) {
        const QPointF offset = across * ((i - (stick.count - 1) / 2.0) * kStickSpacing);
        const QLineF line = axis.translated(offset);
        painter.setPen(QPen(kStickOutline, kStickWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(line);
        painter.setPen(QPen(kStickColour, kStickCore, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(line);
    }
}

void paintEdge(QPainter &painter, const BallAndStickModel &model, const DottedEdge &edge)
{
    QPen pen(kEdgeColour, kEdgeWidth, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({2, 2.5});
    painter.setPen(pen);
    painter.drawLine(centreOf(model.balls.at(std::size_t(edge.first))),
                     centreOf(model.balls.at(std::size_t(edge.second))));
}

// The sticks and balls, far to near: a ball at its centre's depth, a stick at its middle's.
struct DepthItem
{
    double z;
    enum class Kind { Stick, Ball } kind;
    std::size_t index;
};

std::vector<DepthItem> farToNear(const BallAndStickModel &model)
{
    std::vector<DepthItem> items;
    for (std::size_t i = 0; i < model.sticks.size(); ++i) {
        const Stick &stick = model.sticks[i];
        const double z = (model.balls.at(std::size_t(stick.first)).z + model.balls.at(std::size_t(stick.second)).z) / 2;
        items.push_back({z, DepthItem::Kind::Stick, i});
    }
    for (std::size_t i = 0; i < model.balls.size(); ++i)
        items.push_back({model.balls[i].z, DepthItem::Kind::Ball, i});
    // At one depth, sticks lie under balls.
    std::stable_sort(items.begin(), items.end(), [](const DepthItem &a, const DepthItem &b) {
        return a.z != b.z ? a.z < b.z : a.kind < b.kind;
    });
    return items;
}

} // namespace

void paintBallAndStickCell(QPainter &painter, int cell)
{
    painter.save();
    paintMoleculeCellGround(painter, cell);
    const std::vector<BallAndStickModel> &models = ballAndStickModels();
    if (cell >= 0 && cell < int(models.size())) {
        const BallAndStickModel &model = models.at(std::size_t(cell));
        // The dotted edges lie behind the model: the balls at their corners cover their ends.
        for (const DottedEdge &edge : model.dottedEdges)
            paintEdge(painter, model, edge);
        for (const DepthItem &item : farToNear(model)) {
            if (item.kind == DepthItem::Kind::Stick)
                paintStick(painter, model, model.sticks[item.index]);
            else
                paintBall(painter, model.balls[item.index]);
        }
    }
    painter.restore();
}

platform::PictureStrip ballAndStickStrip()
{
    return platform::PictureStrip(kMoleculeStripColumns, kBallAndStickRows, paintBallAndStickCell);
}

} // namespace lessons
