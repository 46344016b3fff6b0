/*
 * Draws the atomic-structure hint picture in its own 589×434 pixel space. It shows a model atom
 * with shells, nucleus, particles and electrons, pointers and braces to its labels, and below them
 * the element-symbol box with two number circles. Three helpers draw the shapes in order inside
 * the painter passed to paintPoster, and the texts table is passed to paintPoster separately. The
 * public place accessors return the same constants the drawing uses. Several text rectangles are
 * computed from kSymbolRect and the circle centres, so those texts move with their shapes.
 */
#include "hints/AtomStructurePicture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace hints {

namespace {

const QColor kHeading(0, 128, 0);
const QColor kText(0, 0, 0);
const QColor kShell(0, 160, 0);
const QColor kNucleus(160, 160, 160);
const QColor kProton(220, 0, 0);
const QColor kNeutron(255, 255, 255);
const QColor kParticleOutline(80, 80, 80);
const QColor kElectron(0, 0, 255);
const QColor kPointer(64, 64, 64);
const QColor kSymbolBox(255, 236, 96);
const QColor kSymbolOutline(200, 160, 0);
const QColor kNumberCircle(170, 220, 255);
const QColor kNumberOutline(60, 140, 200);

// The common centre of the nucleus and every shell. Particles and electrons are placed by offsets
// from it.
constexpr QPointF kAtom(135, 148);
constexpr double kNucleusRadius = 25;
constexpr double kParticleRadius = 9;
// Proton 0 sits at (126.5, 139.5) and proton 1 at (143.5, 156.5); the neutrons take the other
// diagonal. Each centre is 8.5√2 ≈ 12.0 from kAtom, and 12.0 + 9 = 21 < 25, so every particle
// stays inside the nucleus. Neighbouring centres are 17 apart against radii summing to 18, so they
// overlap by one pixel.
constexpr double kParticleOffset = 8.5;
constexpr double kElectronRadius = 7;
// The innermost first. atomShellRadius and drawLabelsOfAtom index this array directly.
constexpr double kShellRadii[] = {46, 74, 102};

constexpr QPointF kMassCircle(62, 338);
constexpr QPointF kNumberCircleCentre(62, 401);
constexpr double kNumberRadius = 30;
// The mass circle spans x 32 to 92, overlapping the box's left edge at 78. The "元素記号" text
// therefore starts 22 further right, at x 100, clear of both circles.
const QRectF kSymbolRect(78, 312, 130, 114);

const Qt::Alignment kCentred = Qt::AlignCenter;

// Capacity lines of the shells, under their label.
constexpr double kShellListLeft = 300;

} // namespace

const std::vector<PosterText> &atomStructurePictureTexts()
{
    // Built once on the first call; the returned reference stays valid for the rest of the run.
    static const std::vector<PosterText> table = {
        {"原子の構造", {14, 8, 150, 30}, 24, true, kHeading},
        {"原子核", {262, 60, 60, 22}, 17, true, kText},
        {"陽子（正の電荷をもつ粒子）", {344, 34, 230, 20}, 14, false, kText},
        {"中性子（電気的に中性な粒子）", {344, 84, 230, 20}, 14, false, kText},
        {"電子殻", {262, 128, 60, 22}, 17, true, kText},
        {"（電子が運動する層）", {322, 128, 200, 22}, 14, false, kText},
        {"K殻（２個）", {kShellListLeft, 154, 120, 18}, 14, false, kText},
        {"L殻（８個）", {kShellListLeft, 174, 120, 18}, 14, false, kText},
        {"M殻（１８個）", {kShellListLeft, 194, 120, 18}, 14, false, kText},
        {"価電子", {262, 236, 60, 22}, 17, true, kText},
        {"（最も外側の電子殻にある電子の数）", {322, 236, 262, 22}, 14, false, kText},
        {"粒子数の関係", {14, 274, 180, 30}, 24, true, kHeading},
        {"元素記号", {kSymbolRect.left() + 22, kSymbolRect.top(), kSymbolRect.width() - 22, kSymbolRect.height()}, 20,
         true, kText, kCentred},
        {"質量数", {kMassCircle.x() - kNumberRadius, kMassCircle.y() - 9, 2 * kNumberRadius, 18}, 13, true, kText,
         kCentred},
        {"原子番号", {kNumberCircleCentre.x() - kNumberRadius, kNumberCircleCentre.y() - 9, 2 * kNumberRadius, 18}, 13,
         true, kText, kCentred},
        {"質量数 ＝ 陽子の数 ＋ 中性子の数", {236, 322, 340, 24}, 17, true, kText},
        {"陽子の数 ＝ 原子番号 ＝ 電子の数", {236, 378, 340, 24}, 17, true, kText},
    };
    return table;
}

QPointF atomCentre()
{
    return kAtom;
}

double atomNucleusRadius()
{
    return kNucleusRadius;
}

QPointF atomProtonCentre(int index)
{
    // Any index other than 0 gives the second, lower-right position.
    return index == 0 ? kAtom + QPointF(-kParticleOffset, -kParticleOffset) : kAtom + QPointF(kParticleOffset, kParticleOffset);
}

QPointF atomNeutronCentre(int index)
{
    return index == 0 ? kAtom + QPointF(kParticleOffset, -kParticleOffset) : kAtom + QPointF(-kParticleOffset, kParticleOffset);
}

QPointF atomElectronCentre(int index)
{
    // Both electrons sit on the innermost shell: (135, 102) for index 0 and (135, 194) for any
    // other index.
    return kAtom + QPointF(0, index == 0 ? -kShellRadii[0] : kShellRadii[0]);
}

double atomShellRadius(int index)
{
    return kShellRadii[index];
}

namespace {

void disc(QPainter &painter, const QPointF &centre, double radius, const QColor &fill, const QColor &outline)
{
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

// A line from the label to what it names, with an arrowhead at the named end.
void pointer(QPainter &painter, const QPointF &from, const QPointF &to)
{
    painter.setPen(QPen(kPointer, 1.2));
    painter.drawLine(from, to);
    // d points from the tip back towards the tail, so the head's corners open back along the line.
    const QPointF d = from - to;
    const double length = std::hypot(d.x(), d.y());
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(to);
    // The head is 8 pixels long and 7 wide at its base.
    head.lineTo(to + u * 8 + n * 3.5);
    head.lineTo(to + u * 8 - n * 3.5);
    head.closeSubpath();
    painter.fillPath(head, kPointer);
}

// A brace opening to the right: from its point at (x, middle) to the ends at top and bottom.
void brace(QPainter &painter, double x, double top, double bottom)
{
    // For top 44 and bottom 94 the point is at y 69, and the ends curl 8 pixels to the right of x.
    const double middle = (top + bottom) / 2;
    QPainterPath path;
    path.moveTo(x + 8, top);
    path.quadTo(x + 3, top, x + 3, top + 6);
    path.lineTo(x + 3, middle - 5);
    path.quadTo(x + 3, middle, x, middle);
    path.quadTo(x + 3, middle, x + 3, middle + 5);
    path.lineTo(x + 3, bottom - 6);
    path.quadTo(x + 3, bottom, x + 8, bottom);
    painter.setPen(QPen(kPointer, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void drawAtom(QPainter &painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kShell, 2));
    // Every shell is wider than the nucleus, so the order against the nucleus does not matter. The
    // electrons are drawn last so they cover the innermost shell's line.
    for (double radius : kShellRadii)
        painter.drawEllipse(kAtom, radius, radius);

    // The nucleus is drawn before the particles, so they stand on top of it.
    disc(painter, kAtom, kNucleusRadius, kNucleus, kParticleOutline);
    for (int i = 0; i < 2; ++i) {
        disc(painter, atomNeutronCentre(i), kParticleRadius, kNeutron, kParticleOutline);
        disc(painter, atomProtonCentre(i), kParticleRadius, kProton, kParticleOutline);
        const QPointF c = atomProtonCentre(i);
        // A white plus drawn straight after each proton marks it as positively charged.
        painter.setPen(QPen(Qt::white, 1.8));
        painter.drawLine(c + QPointF(-4.5, 0), c + QPointF(4.5, 0));
        painter.drawLine(c + QPointF(0, -4.5), c + QPointF(0, 4.5));
    }
    for (int i = 0; i < 2; ++i)
        disc(painter, atomElectronCentre(i), kElectronRadius, kElectron, kElectron);
}

void drawLabelsOfAtom(QPainter &painter)
{
    // 原子核 to the nucleus, branching into its two kinds of particle.
    pointer(painter, {258, 71}, kAtom + QPointF(18, -18));
    // Brace at x 326 spanning y 44 to 94, the two particle lines at y 34 and 84 that start at x
    // 344.
    brace(painter, 326, 44, 94);
    // 電子殻 to the outer shell, its capacities from the inside.
    const double outer = kShellRadii[2];
    // The end point is at 0.3 radians above the right of the outer shell: 102·cos 0.3 ≈ 97.4 and
    // 102·sin 0.3 ≈ 30.1, giving (232.4, 117.9).
    pointer(painter, {258, 139}, kAtom + QPointF(outer * std::cos(0.3), -outer * std::sin(0.3)));
    // Brace at x 284 from y 152 to 232, covering the three capacity lines and the dots under them.
    brace(painter, kShellListLeft - 16, 152, 232);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kText);
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QPointF(kShellListLeft + 8, 217 + 5 * i), 1.3, 1.3);
}

void drawParticleRelations(QPainter &painter)
{
    painter.setPen(QPen(kSymbolOutline, 2));
    painter.setBrush(kSymbolBox);
    painter.drawRoundedRect(kSymbolRect, 14, 14);
    disc(painter, kMassCircle, kNumberRadius, kNumberCircle, kNumberOutline);
    disc(painter, kNumberCircleCentre, kNumberRadius, kNumberCircle, kNumberOutline);
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    // Rule at y 266 dividing the atom from the particle-number section, whose heading starts at y
    // 274.
    painter.drawLine(QPointF(10, 266), QPointF(579, 266));
}

} // namespace

void paintAtomStructurePicture(QPainter &painter, const QSizeF &size)
{
    paintPoster(painter, size, kAtomStructurePictureSize,
                [](QPainter &p) {
                    drawAtom(p);
                    drawLabelsOfAtom(p);
                    drawParticleRelations(p);
                },
                atomStructurePictureTexts());
}

} // namespace hints
