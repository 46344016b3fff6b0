/*
 * Draws the covalent-bond hint picture. The top is a table of five elements with header symbols,
 * electron-dot formulas, unpaired-electron counts and bond strokes. Below it are a worked HCN
 * example with its shared and lone pairs framed, the H−C≡N structure, and a box of counts. rowTop
 * and cell give the geometry to both the drawing and covalentBondPictureTexts, so table texts and
 * lines line up. The public accessors read the same kElements data the painter draws from, and
 * paintPoster receives the shape painter and the texts table.
 */
#include "hints/CovalentBondPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstring>

namespace hints {

namespace {

const QColor kHeading(0, 0, 128);
const QColor kText(0, 0, 0);
const QColor kRed(220, 0, 0);
const QColor kGreen(0, 140, 0);
const QColor kFrame(64, 64, 64);
const QColor kHeaderFill(232, 240, 255);

// These values index Element's electrons and strokes arrays, so their order (top, right, bottom,
// left) must match those arrays.
enum Side { Top, Right, Bottom, Left };

// Each element: its symbol and colour, the electrons on its four sides (0 none, 1 a single
// unpaired electron, 2 a pair), and the sides that carry a bond stroke.
struct Element
{
    const char *symbol;
    QColor colour;
    std::array<int, 4> electrons; // top, right, bottom, left
    std::array<bool, 4> strokes;
};

// The electrons sum to H 1, C 4, N 5, O 6 and Cl 7; the strokes count H 1, C 4, N 3, O 2 and Cl 1.
// The unpaired numbers "1 4 3 2 1" in the texts table are written out separately and equal each
// element's count of sides holding 1. Change both together.
const Element kElements[kBondTableElementCount] = {
    {"H", QColor(0, 0, 255), {0, 1, 0, 0}, {false, true, false, false}},
    {"C", QColor(0, 0, 0), {1, 1, 1, 1}, {true, true, true, true}},
    {"N", QColor(160, 0, 160), {2, 1, 1, 1}, {false, true, true, true}},
    {"O", QColor(220, 0, 0), {2, 1, 2, 1}, {false, true, false, true}},
    {"Cl", QColor(0, 140, 0), {2, 1, 2, 2}, {false, true, false, false}},
};

// The table: a column of row names, then one column per element; a header row of symbols.
constexpr double kTableLeft = 14;
constexpr double kTableTop = 62;
constexpr double kNameWidth = 82;
constexpr double kColumnWidth = 84;
// Header, electron dots, unpaired count, strokes. The row tops are therefore 62, 86, 144 and 168,
// and the table ends at 222.
constexpr double kRowHeights[] = {24, 58, 24, 54};

double rowTop(int row)
{
    // Adds the heights of the rows above: rowTop(2) = 62 + 24 + 58 = 144.
    double top = kTableTop;
    for (int r = 0; r < row; ++r)
        top += kRowHeights[r];
    return top;
}

QRectF cell(int row, int column) // column -1: the row names
{
    // Column 2 (N) starts at 14 + 82 + 2·84 = 264 and is 84 wide; column -1 is the 82-wide name
    // column at the table's left.
    const double left = column < 0 ? kTableLeft : kTableLeft + kNameWidth + column * kColumnWidth;
    return QRectF(left, rowTop(row), column < 0 ? kNameWidth : kColumnWidth, kRowHeights[row]);
}

// The worked example, HCN: letters on one line, with the pairs between them.
constexpr double kDotLine = 318;
constexpr double kStructureLine = 378;
// Horizontal centres of H, C and N, shared by the dot line and the structure line.
constexpr double kH = 40, kC = 100, kN = 196;

QFont symbolFont(int pixelSize)
{
    return posterFont(pixelSize, true);
}

void drawSymbol(QPainter &painter, const QPointF &centre, const char *symbol, const QColor &colour, int pixelSize)
{
    painter.setFont(symbolFont(pixelSize));
    painter.setPen(colour);
    // The symbol is centred in a 40×28 box around centre. fromLatin1 is enough because every
    // symbol is ASCII.
    painter.drawText(QRectF(centre.x() - 20, centre.y() - 14, 40, 28), Qt::AlignCenter, QString::fromLatin1(symbol));
}

void dot(QPainter &painter, const QPointF &at)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kText);
    painter.drawEllipse(at, 2.2, 2.2);
}

// How far the dots and strokes stand from the symbol's centre, sideways and up or down.
double reachX(const Element &element)
{
    // A two-letter symbol such as Cl gets a reach of 19 instead of 14, so its side dots and
    // strokes clear the wider text.
    return std::strlen(element.symbol) > 1 ? 19 : 14;
}
constexpr double kReachY = 14;

QPointF sideOffset(const Element &element, int side)
{
    switch (side) {
    case Top: return {0, -kReachY};
    case Right: return {reachX(element), 0};
    case Bottom: return {0, kReachY};
    default: return {-reachX(element), 0};
    }
}

void drawElectronDots(QPainter &painter, const Element &element, const QPointF &centre)
{
    for (int side = 0; side < 4; ++side) {
        const int count = element.electrons[std::size_t(side)];
        const QPointF at = centre + sideOffset(element, side);
        // The two electrons of a pair lie 8 pixels apart along their side: left and right on top
        // or bottom, above and below on left or right.
        const QPointF along = (side == Top || side == Bottom) ? QPointF(4, 0) : QPointF(0, 4);
        if (count == 1)
            dot(painter, at);
        else if (count == 2) {
            dot(painter, at - along);
            dot(painter, at + along);
        }
    }
}

void drawStrokes(QPainter &painter, const Element &element, const QPointF &centre)
{
    painter.setPen(QPen(kText, 2));
    for (int side = 0; side < 4; ++side) {
        if (!element.strokes[std::size_t(side)])
            continue;
        // A stroke runs from 0.85 to 1.7 of the reach. For C's right side that is from 11.9 to
        // 23.8 pixels from the centre.
        const QPointF inner = centre + sideOffset(element, side) * 0.85;
        const QPointF outer = centre + sideOffset(element, side) * 1.7;
        painter.drawLine(inner, outer);
    }
}

void drawTable(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHeaderFill);
    // The header row and the name column are filled before the lines, so the lines lie on top of
    // the fills.
    painter.drawRect(QRectF(cell(0, -1).topLeft(), cell(0, kBondTableElementCount - 1).bottomRight()));
    painter.drawRect(QRectF(cell(1, -1).topLeft(), cell(3, -1).bottomRight()));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFrame, 1));
    for (int row = 1; row < 4; ++row)
        painter.drawLine(QPointF(kTableLeft, rowTop(row)), QPointF(bondTableFrame().right(), rowTop(row)));
    for (int column = 0; column < kBondTableElementCount; ++column)
        painter.drawLine(cell(0, column).topLeft(), QPointF(cell(0, column).left(), bondTableFrame().bottom()));
    painter.setPen(QPen(kFrame, 2));
    painter.drawRect(bondTableFrame());

    for (int column = 0; column < kBondTableElementCount; ++column) {
        const Element &element = kElements[column];
        drawSymbol(painter, cell(0, column).center(), element.symbol, element.colour, 17);
        // Uses the same centre that electronDotSymbolCentre exposes, so dots drawn here and places
        // read by other code agree.
        drawSymbol(painter, electronDotSymbolCentre(column), element.symbol, element.colour, 20);
        drawElectronDots(painter, element, electronDotSymbolCentre(column));
        drawSymbol(painter, cell(3, column).center(), element.symbol, element.colour, 20);
        drawStrokes(painter, element, cell(3, column).center());
    }
}

// The letters H, C and N of the example, with the pairs and bonds between them.
void drawExample(QPainter &painter)
{
    for (double x : {kH, kC, kN}) {
        // Exact comparison works because x is taken from the very constants it is compared with.
        const char *symbol = x == kH ? "H" : x == kC ? "C" : "N";
        drawSymbol(painter, {x, kDotLine}, symbol, kText, 22);
        drawSymbol(painter, {x, kStructureLine}, symbol, kText, 22);
    }
    for (int pair = 0; pair < 4; ++pair) {
        // Shared pair 0 sits at x 70, and pairs 1 to 3 at x 124, 148 and 172, between C and N.
        const QPointF centre = sharedPairFrame(pair).center();
        dot(painter, centre + QPointF(0, -4));
        dot(painter, centre + QPointF(0, 4));
    }
    dot(painter, lonePairFrame().center() + QPointF(0, -4));
    dot(painter, lonePairFrame().center() + QPointF(0, 4));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kRed, 1.5));
    for (int pair = 0; pair < 4; ++pair)
        painter.drawRect(sharedPairFrame(pair));
    painter.setPen(QPen(kGreen, 1.5));
    painter.drawRect(lonePairFrame());

    // Pointers from the labels above to the frames.
    painter.setPen(QPen(kRed, 1));
    for (int pair = 0; pair < 4; ++pair)
        painter.drawLine(QPointF(90, 286), sharedPairFrame(pair).center() - QPointF(0, 11));
    painter.setPen(QPen(kGreen, 1));
    painter.drawLine(QPointF(222, 286), lonePairFrame().center() - QPointF(0, 11));

    // H−C≡N: one stroke, then three.
    painter.setPen(QPen(kText, 2));
    // Single bond from x 52 to 88; each of the three triple-bond lines runs from x 113 to 183.
    painter.drawLine(QPointF(kH + 12, kStructureLine), QPointF(kC - 12, kStructureLine));
    for (double dy : {-5.0, 0.0, 5.0})
        painter.drawLine(QPointF(kC + 13, kStructureLine + dy), QPointF(kN - 13, kStructureLine + dy));
    painter.setPen(QPen(kFrame, 1));
    // Ticks end at y 402, just above the 単結合 and 三重結合 labels that start at 404.
    painter.drawLine(QPointF((kH + kC) / 2, kStructureLine + 6), QPointF((kH + kC) / 2, 402));
    painter.drawLine(QPointF((kC + kN) / 2, kStructureLine + 9), QPointF((kC + kN) / 2, 402));
}

// Spans x 300 to 516 and y 262 to 422. Its count texts are fixed strings: "4" and "1" must match
// the four shared frames and one lone frame drawn in drawExample.
const QRectF kCountBox(300, 262, 216, 160);

} // namespace

const std::vector<PosterText> &covalentBondPictureTexts()
{
    const auto row = [](int r) { return cell(r, -1); };
    const auto count = [](int line) { return QRectF(kCountBox.left() + 14, kCountBox.top() + 8 + 24.5 * line, 190, 22); };
    // Built once on the first call; the two lambdas are used only during that build.
    static const std::vector<PosterText> table = {
        {"共有結合", {14, 6, 120, 30}, 24, true, kHeading},
        {"原子と原子が不対電子を共有する結合。非金属元素間に生じる。", {14, 36, 500, 22}, 15, false, kText},
        {"電子式", row(1), 15, true, kText, Qt::AlignCenter},
        {"不対電子", row(2), 15, true, kText, Qt::AlignCenter},
        {"価標の数", row(3), 15, true, kText, Qt::AlignCenter},
        {"1", cell(2, 0), 16, true, kText, Qt::AlignCenter},
        {"4", cell(2, 1), 16, true, kText, Qt::AlignCenter},
        {"3", cell(2, 2), 16, true, kText, Qt::AlignCenter},
        {"2", cell(2, 3), 16, true, kText, Qt::AlignCenter},
        {"1", cell(2, 4), 16, true, kText, Qt::AlignCenter},
        {"例：", {14, 228, 34, 22}, 15, true, kRed},
        {"電子式の中で、不対電子を共有している所が共有電子対", {48, 228, 470, 22}, 15, false, kText},
        {"共有電子対", {50, 264, 90, 20}, 14, true, kRed, Qt::AlignCenter},
        {"非共有電子対", {172, 264, 100, 20}, 14, true, kGreen, Qt::AlignCenter},
        {"単結合", {(kH + kC) / 2 - 30, 404, 60, 20}, 14, true, kText, Qt::AlignCenter},
        {"三重結合", {(kC + kN) / 2 - 40, 404, 80, 20}, 14, true, kText, Qt::AlignCenter},
        {"共有電子対の数：4", count(0), 15, false, kText},
        {"非共有電子対の数：1", count(1), 15, false, kText},
        {"価標の数：4", count(2), 15, false, kText},
        {"単結合の数：1", count(3), 15, false, kText},
        {"二重結合の数：0", count(4), 15, false, kText},
        {"三重結合の数：1", count(5), 15, false, kText},
    };
    return table;
}

const char *bondTableSymbol(int column)
{
    return kElements[column].symbol;
}

QColor bondTableColour(int column)
{
    return kElements[column].colour;
}

QPointF electronDotSymbolCentre(int column)
{
    return cell(1, column).center();
}

int electronDots(int column)
{
    // Adds up the side values: for N, 2 + 1 + 1 + 1 = 5.
    int dots = 0;
    for (int count : kElements[column].electrons)
        dots += count;
    return dots;
}

int bondStrokes(int column)
{
    // Counts the sides that carry a stroke: O has strokes on its right and left only, so 2.
    int strokes = 0;
    for (bool stroke : kElements[column].strokes)
        strokes += stroke ? 1 : 0;
    return strokes;
}

QRectF bondTableFrame()
{
    // Runs from (14, 62) to (516, 222).
    return QRectF(cell(0, -1).topLeft(), cell(3, kBondTableElementCount - 1).bottomRight());
}

QRectF sharedPairFrame(int index)
{
    // One pair between H and C, three between C and N.
    const double x = index == 0 ? (kH + kC) / 2 : kC + 24 * index;
    return QRectF(x - 6, kDotLine - 10, 12, 20);
}

QRectF lonePairFrame()
{
    // The lone pair's frame spans x 214 to 226, right of N.
    return QRectF(kN + 24 - 6, kDotLine - 10, 12, 20);
}

void paintCovalentBondPicture(QPainter &painter, const QSizeF &size)
{
    paintPoster(painter, size, kCovalentBondPictureSize,
                [](QPainter &p) {
                    drawTable(p);
                    drawExample(p);
                    // The count box gets its own pen and no brush after the example, so neither of
                    // them affects it.
                    p.setPen(QPen(kFrame, 1.5));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(kCountBox);
                },
                covalentBondPictureTexts());
}

} // namespace hints
