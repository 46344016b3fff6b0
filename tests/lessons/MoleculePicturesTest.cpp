// The two molecule strips: every question row's cells draw its molecule with the electrons and
// bonds its counts say, each atom's own electrons in its colour, nothing overlapping, balls that
// show, and the cells' white ground with their dividing lines.
#include "lessons/BallAndStickModels.h"
#include "lessons/BallAndStickStrip.h"
#include "lessons/ElectronDotFormulas.h"
#include "lessons/ElectronDotStrip.h"

#include "MoleculeRows.h"

#include "support/TestProgramFolder.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Cell `cell` of the strip handed out at `size` logical pixels and the device pixel ratio `dpr`.
QImage paintedCell(const platform::PictureStrip &strip, int cell, const QSize &size = QSize(100, 100), qreal dpr = 1)
{
    // The strip's cell is turned into an image so that single pixels can be read; at a ratio of 2
    // the tests below reach a logical point by doubling its coordinates.
    return strip.cell(cell, size, dpr).toImage();
}

// The atoms of a formula in the question table's form ("ＣＨ3ＯＨ", "ＮＨ4+"), counted by symbol.
std::map<QString, int> atomsOf(const QString &formula)
{
    std::map<QString, int> atoms;
    // A capital letter, an optional lowercase letter, then an optional count; a charge sign or any
    // other character matches nothing and is skipped.
    static const QRegularExpression part(QStringLiteral("([A-Z][a-z]?)([0-9]*)"));
    // Compatibility normalisation turns full-width letters and digits into ASCII, so "ＣＨ3ＯＨ"
    // becomes "CH3OH" and yields C 1, H 4 (3 and 1 added), O 1.
    const QString plain = formula.normalized(QString::NormalizationForm_KC);
    for (auto it = part.globalMatch(plain); it.hasNext();) {
        const auto match = it.next();
        // An empty count stands for one atom, and a symbol that comes again adds to its earlier
        // total.
        atoms[match.captured(1)] += match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
    }
    return atoms;
}

int valenceElectrons(const QString &symbol)
{
    static const QHash<QString, int> valence = {{"H", 1}, {"C", 4}, {"N", 5}, {"O", 6}, {"S", 6},
                                                {"F", 7}, {"Cl", 7}, {"Br", 7}, {"I", 7}};
    // A symbol not in the table fails the test but lets it go on, and value() then gives 0, so
    // that atom is also reported as differing.
    EXPECT_TRUE(valence.contains(symbol)) << symbol.toStdString();
    return valence.value(symbol);
}

QRectF dotRect(const lessons::ElectronDot &dot)
{
    // The square that holds a dot of radius kElectronDotRadius around its centre, used for the
    // containment and overlap checks.
    const double r = lessons::kElectronDotRadius;
    return QRectF(dot.centre - QPointF(r, r), QSizeF(2 * r, 2 * r));
}

// Inside the cell, clear of the dividing lines in its first pixel column and row.
bool insideCell(const QRectF &rect)
{
    // Written for a 100 by 100 logical cell: the square runs from 1.5 to 98.5, so it keeps clear
    // of the divider in column and row 0 and of the far edges.
    return QRectF(1.5, 1.5, 97, 97).contains(rect);
}

// The colour family of a pixel: "red", "green", "blue", or "none" for white, grey and pale tones.
std::string hueOf(QRgb pixel)
{
    // A channel must beat both others by more than 40, so greys and antialiased edges give "none";
    // for example (200, 120, 120) is red but (200, 170, 170) is none.
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r > g + 40 && r > b + 40)
        return "red";
    if (g > r + 40 && g > b + 40)
        return "green";
    if (b > r + 40 && b > g + 40)
        return "blue";
    return "none";
}

std::string hueOf(lessons::BallColour colour)
{
    // Puts a model's ball colour into the same family names as the painted pixels so the two can
    // be compared; DarkBlue counts as "blue".
    switch (colour) {
    case lessons::BallColour::Red:
        return "red";
    case lessons::BallColour::Green:
        return "green";
    case lessons::BallColour::DarkBlue:
        return "blue";
    }
    return "none";
}

} // namespace

TEST(MoleculeStrips, EveryQuestionRowsCellsDrawItsAtomsElectronPairsAndBonds)
{
    const std::vector<MoleculeRow> rows = readMoleculeRows(TestProgramFolder::builtFile(QStringLiteral("qkdmupo.pro")));
    // At least 20 rows, so an empty or misread table cannot pass by checking nothing.
    ASSERT_GE(rows.size(), 20u);
    for (const MoleculeRow &row : rows) {
        SCOPED_TRACE(row.name.toStdString() + " " + row.formula.toStdString());
        ASSERT_GE(row.dotCell, 0);
        ASSERT_LT(row.dotCell, lessons::kElectronDotCells - 1); // the last cell is the empty one
        ASSERT_GE(row.modelCell, 0);
        ASSERT_LT(row.modelCell, lessons::kBallAndStickCells);
        // The stored formula's atom counts are the reference for both the dot formula's atoms and
        // the model's number of balls.
        const std::map<QString, int> atoms = atomsOf(row.formula);

        const lessons::ElectronDotFormula &formula = lessons::electronDotFormulas().at(std::size_t(row.dotCell));
        std::map<QString, int> drawnAtoms;
        for (const lessons::DotAtom &atom : formula.atoms)
            ++drawnAtoms[QString::fromLatin1(atom.symbol)];
        EXPECT_EQ(drawnAtoms, atoms);
        const lessons::ElectronDotLayout layout = lessons::layOutElectronDotCell(row.dotCell);
        // A trailing '+' marks an ion, which must be drawn with brackets and a plus sign; atomsOf
        // ignores the sign itself.
        const bool ion = row.formula.endsWith(QLatin1Char('+'));
        EXPECT_EQ(!layout.brackets.isEmpty(), ion);
        EXPECT_EQ(!layout.plus.isEmpty(), ion);
        // Each shared pair is two shared dots and each lone pair two unshared ones, so a row with
        // 3 shared and 1 lone pair needs 6 shared dots and 2 others.
        const auto sharedDots = std::count_if(layout.dots.begin(), layout.dots.end(),
                                              [](const lessons::ElectronDot &dot) { return dot.shared; });
        EXPECT_EQ(sharedDots, 2 * row.shared);
        EXPECT_EQ(int(layout.dots.size()) - sharedDots, 2 * row.lone);

        const lessons::BallAndStickModel &model = lessons::ballAndStickModels().at(std::size_t(row.modelCell));
        int atomCount = 0;
        for (const auto &[symbol, count] : atoms)
            atomCount += count;
        EXPECT_EQ(int(model.balls.size()), atomCount);
        int sticks[4] = {};
        for (const lessons::Stick &stick : model.sticks)
            ++sticks[std::clamp(stick.count, 0, 3)];
        // Only counts one to three are compared with the row's single, double and triple bonds;
        // slot 0 is never checked.
        EXPECT_EQ(sticks[1], row.single);
        EXPECT_EQ(sticks[2], row.doubleBonds);
        EXPECT_EQ(sticks[3], row.triple);
    }
}

TEST(ElectronDotStrip, EachAtomDrawsItsOwnValenceElectronsInAColourUnlikeItsPartners)
{
    // Runs through every cell, the last empty one included, which has no atoms and so checks
    // nothing in the loop.
    for (int cell = 0; cell < lessons::kElectronDotCells; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        const lessons::ElectronDotFormula &formula = lessons::electronDotFormulas().at(std::size_t(cell));
        const lessons::ElectronDotLayout layout = lessons::layOutElectronDotCell(cell);
        // Every atom draws all its valence electrons, but for the hydrogen ion that an ion has taken
        // on: it draws none, and its pair comes from the atom it is bound to.
        QStringList differing;
        for (std::size_t i = 0; i < formula.atoms.size(); ++i) {
            const auto own = std::count_if(layout.dots.begin(), layout.dots.end(),
                                           [&](const lessons::ElectronDot &dot) { return dot.atom == int(i); });
            const QString symbol = QString::fromLatin1(formula.atoms[i].symbol);
            if (own != valenceElectrons(symbol))
                differing << QStringLiteral("%1 draws %2").arg(symbol).arg(own);
        }
        // The joined mismatches must read exactly "H draws 0" for a cation and be empty otherwise,
        // so a second mismatch or another count fails too.
        EXPECT_EQ(differing.join(QStringLiteral(", ")).toStdString(), formula.cation ? "H draws 0" : "");
        // Bonded atoms must differ in colour, so whose electrons a dot stands for can be told
        // across each bond.
        for (const lessons::DotBond &bond : formula.bonds)
            EXPECT_NE(formula.atoms.at(std::size_t(bond.first)).colour, formula.atoms.at(std::size_t(bond.second)).colour);
    }
    EXPECT_TRUE(lessons::electronDotFormulas().back().atoms.empty());
    EXPECT_TRUE(lessons::layOutElectronDotCell(lessons::kElectronDotCells - 1).dots.empty());
}

TEST(ElectronDotStrip, NothingOverlapsAndEverythingStaysInsideItsCell)
{
    for (int cell = 0; cell < lessons::kElectronDotCells; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        const lessons::ElectronDotLayout layout = lessons::layOutElectronDotCell(cell);
        for (std::size_t i = 0; i < layout.dots.size(); ++i) {
            const QRectF dot = dotRect(layout.dots[i]);
            EXPECT_TRUE(insideCell(dot));
            // For an ion, every dot must also lie within the brackets.
            if (!layout.brackets.isEmpty())
                EXPECT_TRUE(layout.brackets.contains(dot));
            for (std::size_t j = i + 1; j < layout.dots.size(); ++j) {
                const QPointF apart = layout.dots[i].centre - layout.dots[j].centre;
                // Centres must be two radii plus 0.8 pixel apart, so neighbouring dots leave a
                // visible gap rather than just touching.
                EXPECT_GE(std::hypot(apart.x(), apart.y()), 2 * lessons::kElectronDotRadius + 0.8) << "dots " << i << ", " << j;
            }
            for (const QPainterPath &symbol : layout.symbols)
                EXPECT_FALSE(symbol.boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5).intersects(dot)) << "dot " << i;
        }
        for (std::size_t i = 0; i < layout.symbols.size(); ++i) {
            const QRectF box = layout.symbols[i].boundingRect();
            EXPECT_TRUE(insideCell(box));
            if (!layout.brackets.isEmpty())
                EXPECT_TRUE(layout.brackets.contains(box));
            for (std::size_t j = i + 1; j < layout.symbols.size(); ++j)
                EXPECT_FALSE(box.intersects(layout.symbols[j].boundingRect())) << "symbols " << i << ", " << j;
        }
        // With brackets, they and the plus sign stay inside the cell, and the plus sign stands
        // outside the brackets.
        if (!layout.brackets.isEmpty()) {
            EXPECT_TRUE(insideCell(layout.brackets));
            EXPECT_TRUE(insideCell(layout.plus.boundingRect()));
            EXPECT_FALSE(layout.plus.boundingRect().intersects(layout.brackets));
        }
    }
}

TEST(ElectronDotStrip, EveryDotIsPaintedInItsAtomsColourOnAHighDensityScreen)
{
    // Stops before the last cell, which is empty.
    for (int cell = 0; cell < lessons::kElectronDotCells - 1; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        const QImage image = paintedCell(lessons::electronDotStrip(), cell, QSize(100, 100), 2);
        const lessons::ElectronDotLayout layout = lessons::layOutElectronDotCell(cell);
        for (const lessons::ElectronDot &dot : layout.dots) {
            const QPoint at = (dot.centre * 2).toPoint();
            // The pixel under a dot's centre must be exactly the colour listed for the dot's atom;
            // a blended or painted-over centre fails.
            EXPECT_EQ(QColor(image.pixel(at)), layout.colours.at(std::size_t(dot.atom)))
                << "dot at " << dot.centre.x() << ", " << dot.centre.y();
        }
    }
}

TEST(BallAndStickStrip, EveryBallLiesInsideItsCellAndShowsItsColour)
{
    for (int cell = 0; cell < lessons::kBallAndStickCells; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        const QImage image = paintedCell(lessons::ballAndStickStrip(), cell, QSize(100, 100), 2);
        for (const lessons::Ball &ball : lessons::ballAndStickModels().at(std::size_t(cell)).balls) {
            // The square around each ball must lie inside the cell, clear of the dividers.
            EXPECT_TRUE(insideCell(QRectF(ball.x - ball.radius, ball.y - ball.radius, 2 * ball.radius, 2 * ball.radius)));
            // Of the disc's pixels (in device pixels), at least a third show the ball's own colour:
            // no ball is hidden behind another or painted over.
            int inDisc = 0;
            int ownColour = 0;
            // The ball's radius in device pixels; the loops scan the square that holds the disc.
            const double r = 2 * ball.radius;
            for (int y = int(2 * ball.y - r); y <= int(2 * ball.y + r); ++y) {
                for (int x = int(2 * ball.x - r); x <= int(2 * ball.x + r); ++x) {
                    // Pixels whose centres lie within one device pixel of the rim, or fall off the
                    // image, are left out so the antialiased edge does not count.
                    if (std::hypot(x + 0.5 - 2 * ball.x, y + 0.5 - 2 * ball.y) > r - 1 || !image.valid(x, y))
                        continue;
                    ++inDisc;
                    ownColour += hueOf(image.pixel(x, y)) == hueOf(ball.colour);
                }
            }
            // For example, 300 counted pixels need at least 100 of the ball's colour family.
            EXPECT_GE(ownColour * 3, inDisc) << "ball at " << ball.x << ", " << ball.y;
        }
        // A stick that goes away from the viewer is hidden by the ball it leaves: the ball shows on
        // its way towards the other end.
        const lessons::BallAndStickModel &model = lessons::ballAndStickModels().at(std::size_t(cell));
        for (const lessons::Stick &stick : model.sticks) {
            // Each stick is looked at from both ends, and only from the end whose partner has the
            // lower z.
            for (const auto &[near, far] : {std::pair(stick.first, stick.second), std::pair(stick.second, stick.first)}) {
                const lessons::Ball &a = model.balls.at(std::size_t(near));
                const lessons::Ball &b = model.balls.at(std::size_t(far));
                if (b.z >= a.z)
                    continue;
                // A point 0.6 of the near ball's radius from its centre towards the far ball; with
                // radius 10 and the far ball 30 pixels to the right, the step is (6, 0).
                const QPointF towards = QPointF(b.x - a.x, b.y - a.y) * (0.6 * a.radius / std::hypot(b.x - a.x, b.y - a.y));
                // That point, doubled into device pixels, must show the near ball's colour family
                // rather than the stick.
                EXPECT_EQ(hueOf(image.pixel(((QPointF(a.x, a.y) + towards) * 2).toPoint())), hueOf(a.colour))
                    << "stick from " << a.x << ", " << a.y << " to " << b.x << ", " << b.y;
            }
        }
    }
}

TEST(MoleculeStrips, CellsLieOnWhiteWithABlackLineInTheFirstColumnAndRowThatDivideThem)
{
    struct Case
    {
        const char *name;
        platform::PictureStrip strip;
        int cell;
        bool leftLine;
        bool topLine;
    };
    // The whole sizes give columns of 100 pixels, seven across, four rows of electron dots and two
    // of ball-and-stick; cell 7 starts a second row, so it has a top line but no left one, and
    // cell 6 ends the first row, so it has a left line only.
    const Case cases[] = {
        {"electron-dot", lessons::electronDotStrip(), 0, false, false},
        {"electron-dot", lessons::electronDotStrip(), 6, true, false},
        {"electron-dot", lessons::electronDotStrip(), 7, false, true},
        {"electron-dot", lessons::electronDotStrip(), 27, true, true},
        {"ball-and-stick", lessons::ballAndStickStrip(), 3, true, false},
        {"ball-and-stick", lessons::ballAndStickStrip(), 7, false, true},
        {"ball-and-stick", lessons::ballAndStickStrip(), 13, true, true},
    };
    EXPECT_EQ(lessons::electronDotStrip().whole().size(), QSize(700, 400));
    EXPECT_EQ(lessons::ballAndStickStrip().whole().size(), QSize(700, 200));
    // At the strip's own size, and stretched to the lesson's picture box at twice the density.
    const struct
    {
        QSize size;
        qreal dpr;
    } sizes[] = {{QSize(100, 100), 1}, {QSize(189, 185), 2}};
    for (const Case &c : cases) {
        for (const auto &s : sizes) {
            SCOPED_TRACE(std::string(c.name) + " cell " + std::to_string(c.cell) + " at "
                         + std::to_string(s.size.width()) + "x" + std::to_string(s.size.height()) + " × "
                         + std::to_string(s.dpr));
            const QImage image = paintedCell(c.strip, c.cell, s.size, s.dpr);
            const int w = image.width();
            const int h = image.height();
            // How many device pixels one logical strip pixel covers once scaled, rounded up, plus
            // one; 189 wide at ratio 2 gives ceil(3.78) + 1 = 5, so samples at this offset miss a
            // widened divider.
            const int past = int(std::ceil(s.dpr * s.size.width() / 100)) + 1; // device pixels beyond a line
            const QColor black(Qt::black);
            const QColor white(Qt::white);
            // The first column and row show black only where the cell has a divider; the far right
            // and bottom edges stay white.
            EXPECT_EQ(QColor(image.pixel(0, h / 2)), c.leftLine ? black : white);
            EXPECT_EQ(QColor(image.pixel(w / 2, 0)), c.topLine ? black : white);
            EXPECT_EQ(QColor(image.pixel(past, h - 1)), white);
            EXPECT_EQ(QColor(image.pixel(w - 1, past)), white);
            EXPECT_EQ(QColor(image.pixel(w - 1, h - 1)), white);
            // Cell 27 is expected to be blank: past the dividers every pixel must be white, at
            // both sizes.
            if (c.cell == 27) {
                int notWhite = 0;
                for (int y = past; y < h; ++y)
                    for (int x = past; x < w; ++x)
                        notWhite += QColor(image.pixel(x, y)) != white;
                EXPECT_EQ(notWhite, 0);
            }
        }
    }
}
