/*
 * Paints the crystal table at its natural 601 × 391 pixel size, scaled to the requested size.
 * Every cell's left and top twip edge becomes a rule, along with the picture's last pixel row and
 * column. Each cell is then snapped to the rule nearest its far edge, so the overlapping or
 * slightly short region sizes still give cells that meet exactly. For each cell in turn the
 * painter fills its ground, adds a bevel to raised values, draws its four rules, and writes its
 * text in the largest font from 13 down to 8 pixels that fits.
 */
#include "hints/CrystalTablePicture.h"

#include "platform/FontMap.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <set>

namespace hints {

namespace {

const QColor kRule(0, 0, 0);
const QColor kHeadingText(0, 0, 0);
const QColor kValueText(0, 0, 128);
const QColor kBevelLight(255, 255, 255);
const QColor kBevelDark(128, 128, 128);
// The bevel is 2 pixels thick on each side of a raised cell.
constexpr double kBevel = 2;
constexpr int kLargestTextPixels = 13;
constexpr int kSmallestTextPixels = 8;
constexpr double kLinePitch = 1.5; // of the font's height, at the most

// The rules of the table lie on the cells' left and top edges and on the picture's last pixel
// row and column. A cell reaches to the rule nearest to its far edge: the regions over the cells
// overlap the next cell by a pixel and some stop a little short of the next rule.
struct Rules
{
    std::set<int> columns; // twips
    std::set<int> rows;

    // Returns the rule closest to edge. On a tie, min_element keeps the first element, which is
    // the smaller rule because the set is sorted. The set must not be empty, and rulesOf always
    // adds at least the closing rule.
    static int nearest(const std::set<int> &rules, int edge)
    {
        return *std::min_element(rules.begin(), rules.end(), [edge](int a, int b) {
            return std::abs(a - edge) < std::abs(b - edge);
        });
    }
};

Rules rulesOf(const std::vector<CrystalCell> &cells)
{
    Rules rules;
    for (const CrystalCell &cell : cells) {
        rules.columns.insert(cell.left);
        rules.rows.insert(cell.top);
    }
    // These are the closing rules: the last pixel column and row, converted to twips, so the
    // rightmost and bottom cells have a far rule to snap to.
    rules.columns.insert(int(platform::twips(kCrystalTablePictureSize.width() - 1)));
    rules.rows.insert(int(platform::twips(kCrystalTablePictureSize.height() - 1)));
    return rules;
}

// The cell between its rules, in pixels: the rules lie on the rectangle's edges.
QRect ruledCell(const CrystalCell &cell, const Rules &rules)
{
    // Example: 分子結晶 has left 4500 and width 3015, so its far edge is 7515. The nearest column rule
    // is 7500, so the cell ends on the rule that 金属結晶 starts on.
    const int right = Rules::nearest(rules.columns, cell.left + cell.width);
    const int bottom = Rules::nearest(rules.rows, cell.top + cell.height);
    // A QRect built from two corners includes both corner pixels. Its right() and bottom() are
    // therefore the rule pixels themselves, and neighbouring cells draw the same shared rule.
    return QRect(QPoint(platform::px(cell.left), platform::px(cell.top)),
                 QPoint(platform::px(right), platform::px(bottom)));
}

void drawRules(QPainter &painter, const QRect &cell)
{
    // Each rule is a one-pixel fill. The bottom and right fills sit on bottom() and right(), the
    // last pixel row and column of the rectangle.
    painter.fillRect(QRectF(cell.left(), cell.top(), cell.width(), 1), kRule);
    painter.fillRect(QRectF(cell.left(), cell.bottom(), cell.width(), 1), kRule);
    painter.fillRect(QRectF(cell.left(), cell.top(), 1, cell.height()), kRule);
    painter.fillRect(QRectF(cell.right(), cell.top(), 1, cell.height()), kRule);
}

void drawBevel(QPainter &painter, const QRectF &inside)
{
    painter.fillRect(QRectF(inside.left(), inside.top(), inside.width(), kBevel), kBevelLight);
    painter.fillRect(QRectF(inside.left(), inside.top(), kBevel, inside.height()), kBevelLight);
    // The dark edges are painted after the light ones, so the bottom-left and top-right corners
    // come out dark.
    painter.fillRect(QRectF(inside.left(), inside.bottom() - kBevel, inside.width(), kBevel), kBevelDark);
    painter.fillRect(QRectF(inside.right() - kBevel, inside.top(), kBevel, inside.height()), kBevelDark);
}

// An upright cell is split into one character per line so that it reads top to bottom. For
// example, 性質 becomes two lines.
QStringList linesOf(const CrystalCell &cell)
{
    const QString text = QString::fromUtf8(cell.text);
    if (!cell.upright)
        return text.split(QLatin1Char('\n'));
    QStringList characters;
    for (const QChar character : text)
        characters << QString(character);
    return characters;
}

// The largest font, up to the table's own size, in which every line fits the cell.
QFont fittingFont(const QStringList &lines, const QSizeF &room, bool heading)
{
    // The point size passed here is overridden by setPixelSize in the loop below.
    QFont font = platform::FontMap::font(QStringLiteral("ＭＳ ゴシック"), 10, heading);
    for (int pixels = kLargestTextPixels;; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        double widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // The loop stops at 8 pixels even if the text still overflows. The height test uses the
        // font height per line, not the larger pitch used later when drawing.
        if (pixels == kSmallestTextPixels
            || (widest <= room.width() && metrics.height() * lines.size() <= room.height()))
            return font;
    }
}

void drawText(QPainter &painter, const CrystalCell &cell, const QRectF &inside)
{
    // Headings are drawn in black and values in navy. The same flag is passed to the font lookup.
    const bool heading = cell.kind != CrystalCellKind::Value && cell.kind != CrystalCellKind::RaisedValue;
    const QStringList lines = linesOf(cell);
    // The text room leaves 3 pixels at the sides and 2 at the top and bottom inside the rules.
    const QRectF room = inside.adjusted(3, 2, -3, -2);
    const QFont font = fittingFont(lines, room.size(), heading);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(heading ? kHeadingText : kValueText);
    // Lines of a tall cell stand a little apart.
    const double pitch = std::min(metrics.height() * kLinePitch, room.height() / lines.size());
    // The block of lines is centred vertically on the room, and each line is centred within its
    // own strip.
    double top = room.center().y() - pitch * lines.size() / 2;
    for (const QString &line : lines) {
        painter.drawText(QRectF(room.left(), top, room.width(), pitch), Qt::AlignCenter, line);
        top += pitch;
    }
}

} // namespace

QColor crystalCellColour(CrystalCellKind kind)
{
    // Value and RaisedValue fall through to the light grey after the switch.
    switch (kind) {
    case CrystalCellKind::ColumnHeading:
        return QColor(0, 128, 128);
    case CrystalCellKind::RowHeading:
        return QColor(0, 128, 0);
    case CrystalCellKind::PropertyHeading:
        return QColor(128, 128, 0);
    case CrystalCellKind::Value:
    case CrystalCellKind::RaisedValue:
        break;
    }
    return QColor(192, 192, 192);
}

void paintCrystalTable(QPainter &painter, const QSizeF &size)
{
    // save and restore keep the scale, font and pen from leaking into the caller's painter.
    painter.save();
    painter.scale(size.width() / kCrystalTablePictureSize.width(),
                  size.height() / kCrystalTablePictureSize.height());
    painter.fillRect(QRect(QPoint(0, 0), kCrystalTablePictureSize), Qt::white);
    const std::vector<CrystalCell> &cells = crystalTableCells();
    const Rules rules = rulesOf(cells);
    for (const CrystalCell &cell : cells) {
        const QRect ruled = ruledCell(cell, rules);
        // The ground is filled one pixel in from every rule, so the fill and the bevel never cover
        // the rules.
        const QRectF inside(ruled.left() + 1, ruled.top() + 1, ruled.width() - 2, ruled.height() - 2);
        painter.fillRect(inside, crystalCellColour(cell.kind));
        if (cell.kind == CrystalCellKind::RaisedValue)
            drawBevel(painter, inside);
        drawRules(painter, ruled);
        drawText(painter, cell, inside);
    }
    painter.restore();
}

} // namespace hints
