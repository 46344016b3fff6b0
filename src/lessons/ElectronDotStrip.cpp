/*
 * Builds and paints the cells of the electron-dot strip from the formulas table.
 * layOutElectronDotCell sets each atom's centre on a grid kPitch apart and turns its symbol into
 * an outline path. It then adds the two dots of every bonded pair between neighbouring symbols,
 * then each lone pair just outside a symbol's box. An ion also gets brackets and a "+" around
 * everything drawn. Finally the whole layout is moved so that its drawn bounds are centred in the
 * cell. paintElectronDotCell paints that layout over the shared cell ground, and electronDotStrip
 * hands the painter to a PictureStrip.
 */
#include "lessons/ElectronDotStrip.h"

#include "lessons/ElectronDotFormulas.h"
#include "lessons/MoleculeStripCell.h"
#include "platform/FontMap.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace lessons {

namespace {

// Sizes in cell units.
constexpr double kPitch = 27; // from one atom to its grid neighbour
constexpr int kSymbolPixels = 18;
constexpr double kPairHalfGap = 2.5; // half the distance between the two dots of a pair
constexpr double kPairSpacing = 5; // between the pairs of a double or triple bond
constexpr double kLoneGap = 3.2; // from a symbol's edge to its lone pairs
constexpr double kBracketMargin = 3.5;
constexpr double kBracketArm = 2.5;
constexpr double kBracketPen = 1.2;
constexpr double kPlusHalf = 4; // half the length of a stroke of "+"
constexpr double kPlusStroke = 1.4;

QColor colourOf(DotColour colour)
{
    switch (colour) {
    case DotColour::Red:
        return QColor(220, 0, 0);
    case DotColour::Blue:
        return QColor(0, 0, 220);
    case DotColour::Green:
        return QColor(0, 140, 0);
    }
    // Reached only for a value outside the three enumerators; it falls back to black.
    return Qt::black;
}

QFont symbolFont()
{
    QFont font = platform::FontMap::font(QStringLiteral("ＭＳ ゴシック"), 12, true);
    // The pixel size replaces the point size given to FontMap, so every symbol's height is a fixed
    // number of cell units.
    font.setPixelSize(kSymbolPixels);
    return font;
}

// The symbol's outline with its capital letter centred on `centre`.
QPainterPath symbolOutline(const char *symbol, const QPointF &centre, const QFont &font, double capHeight)
{
    QPainterPath path;
    path.addText(0, 0, font, QString::fromLatin1(symbol));
    // addText puts the baseline at y = 0. Moving it down by half the cap height puts the middle of
    // the capital letter on centre.y, and the x shift centres the whole outline, including any
    // lowercase letter, on centre.x.
    path.translate(centre.x() - path.boundingRect().center().x(), centre.y() + capHeight / 2);
    return path;
}

// The two dots of a pair centred on `middle`, side by side when `apartInX`, else one above the other
// (as a pair between a left and a right atom lies).
void addPair(std::vector<ElectronDot> &dots, const QPointF &middle, bool apartInX, int firstAtom, int secondAtom,
             bool shared)
{
    // The dots are 2 × kPairHalfGap = 5 units apart. The first dot (left or upper) is credited to
    // firstAtom and the second to secondAtom, so each dot takes that atom's colour.
    const QPointF half = apartInX ? QPointF(kPairHalfGap, 0) : QPointF(0, kPairHalfGap);
    dots.push_back({middle - half, firstAtom, shared});
    dots.push_back({middle + half, secondAtom, shared});
}

void addLonePair(std::vector<ElectronDot> &dots, const QRectF &box, const QPointF &centre, int atom, Side side)
{
    switch (side) {
    case Side::Left:
        // A pair at the left or right of a symbol stands upright at the height of the atom's
        // centre. A pair above or below it lies flat, centred on the atom's x.
        addPair(dots, QPointF(box.left() - kLoneGap, centre.y()), false, atom, atom, false);
        break;
    case Side::Right:
        addPair(dots, QPointF(box.right() + kLoneGap, centre.y()), false, atom, atom, false);
        break;
    case Side::Up:
        addPair(dots, QPointF(centre.x(), box.top() - kLoneGap), true, atom, atom, false);
        break;
    case Side::Down:
        addPair(dots, QPointF(centre.x(), box.bottom() + kLoneGap), true, atom, atom, false);
        break;
    }
}

// The pairs of a bond between grid neighbours, in the gap between their symbols. Of each pair the
// upper (or left) dot comes from the left (or upper) atom, unless one atom gives both.
void addBond(std::vector<ElectronDot> &dots, const ElectronDotFormula &formula, const DotBond &bond,
             const std::vector<QRectF> &boxes, const std::vector<QPointF> &centres)
{
    const DotAtom &a = formula.atoms.at(std::size_t(bond.first));
    const DotAtom &b = formula.atoms.at(std::size_t(bond.second));
    const bool sideBySide = a.row == b.row;
    // The lead atom is the left one of a row bond or the upper one of a column bond, whichever
    // order the bond lists them in.
    const bool firstLeads = sideBySide ? a.column < b.column : a.row < b.row;
    const int lead = firstLeads ? bond.first : bond.second;
    const int other = firstLeads ? bond.second : bond.first;
    const QRectF &leadBox = boxes.at(std::size_t(lead));
    const QRectF &otherBox = boxes.at(std::size_t(other));
    // The midpoint sits halfway across the gap between the two symbols' boxes, at the lead atom's
    // centre line.
    const QPointF middle = sideBySide
                               ? QPointF((leadBox.right() + otherBox.left()) / 2, centres.at(std::size_t(lead)).y())
                               : QPointF(centres.at(std::size_t(lead)).x(), (leadBox.bottom() + otherBox.top()) / 2);
    // For a coordinate bond both dots of every pair are credited to the giving atom, so both are
    // drawn in its colour.
    const int fromLead = bond.givenBy >= 0 ? bond.givenBy : lead;
    const int fromOther = bond.givenBy >= 0 ? bond.givenBy : other;
    for (int i = 0; i < bond.pairs; ++i) {
        // The pairs are spread evenly around the midpoint. For 3 pairs the offsets are −5, 0 and
        // +5; for 2 pairs they are −2.5 and +2.5; a single pair has offset 0.
        const double offset = (i - (bond.pairs - 1) / 2.0) * kPairSpacing;
        const QPointF at = sideBySide ? middle + QPointF(offset, 0) : middle + QPointF(0, offset);
        // Pairs lie across the bond line, so a row bond gets upright pairs and a column bond gets
        // flat ones.
        addPair(dots, at, !sideBySide, fromLead, fromOther, true);
    }
}

QPainterPath plusSign(const QPointF &centre)
{
    QPainterPath plus;
    // Winding fill keeps the square where the two strokes overlap filled instead of leaving it as
    // a hole.
    plus.setFillRule(Qt::WindingFill);
    plus.addRect(QRectF(centre.x() - kPlusHalf, centre.y() - kPlusStroke / 2, 2 * kPlusHalf, kPlusStroke));
    plus.addRect(QRectF(centre.x() - kPlusStroke / 2, centre.y() - kPlusHalf, kPlusStroke, 2 * kPlusHalf));
    return plus;
}

void shift(ElectronDotLayout &layout, const QPointF &by)
{
    for (QPainterPath &symbol : layout.symbols)
        symbol.translate(by);
    for (ElectronDot &dot : layout.dots)
        dot.centre += by;
    layout.brackets.translate(by);
    layout.plus.translate(by);
}

} // namespace

ElectronDotLayout layOutElectronDotCell(int cell)
{
    ElectronDotLayout layout;
    const std::vector<ElectronDotFormula> &formulas = electronDotFormulas();
    // An out-of-range cell, like the empty last formula, gives an empty layout, so painting shows
    // only the cell ground.
    if (cell < 0 || cell >= int(formulas.size()))
        return layout;
    const ElectronDotFormula &formula = formulas.at(std::size_t(cell));
    if (formula.atoms.empty())
        return layout;

    const QFont font = symbolFont();
    const double capHeight = QFontMetricsF(font).capHeight();
    std::vector<QRectF> boxes;
    std::vector<QPointF> centres;
    for (const DotAtom &atom : formula.atoms) {
        const QPointF centre(atom.column * kPitch, atom.row * kPitch);
        layout.symbols.push_back(symbolOutline(atom.symbol, centre, font, capHeight));
        layout.colours.push_back(colourOf(atom.colour));
        boxes.push_back(layout.symbols.back().boundingRect());
        centres.push_back(centre);
    }
    for (const DotBond &bond : formula.bonds)
        addBond(layout.dots, formula, bond, boxes, centres);
    for (const DotLonePair &lone : formula.lonePairs)
        addLonePair(layout.dots, boxes.at(std::size_t(lone.atom)), centres.at(std::size_t(lone.atom)), lone.atom,
                    lone.side);

    // The union starts from a null rectangle, so the first symbol box becomes the starting bounds.
    QRectF drawn;
    for (const QRectF &box : boxes)
        drawn |= box;
    for (const ElectronDot &dot : layout.dots)
        drawn |= QRectF(dot.centre.x() - kElectronDotRadius, dot.centre.y() - kElectronDotRadius,
                        2 * kElectronDotRadius, 2 * kElectronDotRadius);
    if (formula.cation) {
        layout.brackets = drawn.adjusted(-kBracketMargin, -kBracketMargin, kBracketMargin, kBracketMargin);
        // The plus centre is placed kPlusHalf + 1.5 right of the top-right corner and kPlusHalf
        // down. Its left end therefore sits 1.5 units outside the bracket, and its top is level
        // with the bracket's top.
        layout.plus = plusSign(layout.brackets.topRight() + QPointF(kPlusHalf + 1.5, kPlusHalf));
        // The bounds grow by half the bracket pen, because the stroke straddles the rectangle's
        // edge. The plus sign is added so that centring takes it into account.
        drawn = layout.brackets.adjusted(-kBracketPen / 2, -kBracketPen / 2, kBracketPen / 2, kBracketPen / 2)
                | layout.plus.boundingRect();
    }
    // Everything moves by one vector, so the centre of the drawn bounds lands on the cell's
    // centre.
    shift(layout, QPointF(kMoleculeCellSide / 2, kMoleculeCellSide / 2) - drawn.center());
    return layout;
}

void paintElectronDotCell(QPainter &painter, int cell)
{
    painter.save();
    paintMoleculeCellGround(painter, cell);
    const ElectronDotLayout layout = layOutElectronDotCell(cell);
    for (std::size_t i = 0; i < layout.symbols.size(); ++i)
        painter.fillPath(layout.symbols[i], layout.colours[i]);
    painter.setPen(Qt::NoPen);
    for (const ElectronDot &dot : layout.dots) {
        // Each dot uses its contributing atom's colour, so a shared pair shows one colour for each
        // atom.
        painter.setBrush(layout.colours.at(std::size_t(dot.atom)));
        painter.drawEllipse(dot.centre, kElectronDotRadius, kElectronDotRadius);
    }
    // A molecule's brackets rectangle is left as the default empty one, so only ions get brackets
    // and a plus.
    if (!layout.brackets.isEmpty()) {
        const QRectF &b = layout.brackets;
        painter.setPen(QPen(Qt::black, kBracketPen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // Each bracket runs in from a short top arm, down its side, and out along a short bottom
        // arm.
        const QPointF left[] = {b.topLeft() + QPointF(kBracketArm, 0), b.topLeft(), b.bottomLeft(),
                                b.bottomLeft() + QPointF(kBracketArm, 0)};
        const QPointF right[] = {b.topRight() - QPointF(kBracketArm, 0), b.topRight(), b.bottomRight(),
                                 b.bottomRight() - QPointF(kBracketArm, 0)};
        painter.drawPolyline(left, 4);
        painter.drawPolyline(right, 4);
        painter.fillPath(layout.plus, Qt::black);
    }
    painter.restore();
}

platform::PictureStrip electronDotStrip()
{
    return platform::PictureStrip(kMoleculeStripColumns, kElectronDotRows, paintElectronDotCell);
}

} // namespace lessons
