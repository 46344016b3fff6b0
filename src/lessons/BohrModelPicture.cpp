#include "lessons/BohrModelPicture.h"

#include "platform/FontMap.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace lessons {

namespace {

struct TwipsBox
{
    int left, top, width, height;
};

const QColor kGround(0, 0, 0);
const QColor kNucleusFill(192, 0, 0);
const QColor kNucleusOutline(255, 255, 255);
const QColor kShellColour(255, 255, 0);
const QColor kElectronColour(0, 0, 255);
const QColor kLabelText(0, 0, 0);

constexpr TwipsBox kNucleus{1815, 2130, 855, 675};
constexpr TwipsBox kNucleusLabel{1965, 2340, 570, 375};
constexpr TwipsBox kShells[kShellCount] = {
    {1590, 1785, 1335, 1395}, // K
    {1110, 1365, 2295, 2175}, // L
    {720, 780, 3075, 3315},   // M
    {330, 240, 3945, 4395},   // N
};
constexpr int kElectronSize = 195;
// Each slot's disc, centred on its shell's circle; per shell: top, bottom, left, right, upper
// left, lower left, lower right, upper right.
constexpr struct
{
    int left, top;
} kSlotPlaces[kElectronSlotCount] = {
    {2175, 1725}, {2175, 3045},                                                             // K
    {2175, 1290}, {2175, 3450}, {1080, 2370}, {3240, 2325}, {1350, 1620}, {1395, 3120}, {2940, 3105}, {2970, 1635}, // L
    {2160, 810}, {2175, 3870}, {630, 2370}, {3690, 2325}, {1095, 1230}, {1110, 3450}, {3195, 3465}, {3270, 1275},   // M
    {2160, 390}, {2175, 4260},                                                              // N
};

QRectF pixels(const TwipsBox &box)
{
    const double k = platform::kTwipsPerPixel;
    return QRectF(box.left / k, box.top / k, box.width / k, box.height / k);
}

// The largest circle that fits centred in the box.
QRectF circleIn(const QRectF &box)
{
    const double d = std::min(box.width(), box.height());
    return QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
}

// A circle with its outline drawn inside its bounds.
void drawCircle(QPainter &painter, const QRectF &circle, const QColor &outline, const QColor &fill)
{
    constexpr double kPen = 1.0;
    painter.setPen(QPen(outline, kPen));
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    painter.drawEllipse(circle.adjusted(kPen / 2, kPen / 2, -kPen / 2, -kPen / 2));
}

// The label's font: its own size where the label fits the nucleus, smaller where it would not
// (full-width digits are twice as wide), so that the "+" at its end stays on the nucleus.
QFont nucleusLabelFont(const QString &label)
{
    constexpr double kPoints = 14.25;
    QFont font = platform::FontMap::font(QStringLiteral("ＭＳ ゴシック"), kPoints, true);
    // The room across the nucleus at the height of the writing, clear of its rim.
    const double room = circleIn(pixels(kNucleus)).width() * 0.7;
    const double width = QFontMetricsF(font).horizontalAdvance(label);
    if (width > room)
        font.setPointSizeF(kPoints * room / width);
    return font;
}

} // namespace

QRectF bohrNucleusCircle()
{
    return circleIn(pixels(kNucleus));
}

QRectF bohrNucleusLabelBox()
{
    return pixels(kNucleusLabel);
}

QRectF bohrShellCircle(Shell shell)
{
    return circleIn(pixels(kShells[int(shell)]));
}

QRectF bohrElectronDisc(int slot)
{
    const auto &place = kSlotPlaces[slot];
    return circleIn(pixels({place.left, place.top, kElectronSize, kElectronSize}));
}

void paintBohrModel(QPainter &painter, const QSizeF &size, const BohrModel &model)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), kGround);

    drawCircle(painter, bohrNucleusCircle(), kNucleusOutline, kNucleusFill);
    for (int shell = 0; shell < kShellCount; ++shell) {
        if (model.isShellShown(Shell(shell)))
            drawCircle(painter, bohrShellCircle(Shell(shell)), kShellColour, QColor());
    }
    for (int slot = 0; slot < kElectronSlotCount; ++slot) {
        if (model.isElectronShown(slot))
            drawCircle(painter, bohrElectronDisc(slot), kElectronColour, kElectronColour);
    }

    painter.setFont(nucleusLabelFont(model.nucleusLabel()));
    painter.setPen(kLabelText);
    painter.drawText(bohrNucleusLabelBox(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, model.nucleusLabel());
    painter.restore();
}

} // namespace lessons
