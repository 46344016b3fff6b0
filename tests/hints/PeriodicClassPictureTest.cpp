// The periodic-table hint's picture: where its cells lie, their colours by class, the legend and
// the element places over the cells.
#include "support/PaintedImage.h"

#include "hints/PeriodicClassPicture.h"
#include "hints/PeriodicElementPlaces.h"
#include "periodictable/PeriodicElements.h"
#include "hints/PeriodicHintTexts.h"
#include "periodictable/PeriodicTableGrid.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The fixture's grid and painted image are both built from this size, so a rectangle from the grid
// names the same pixels in the image.
const QSize kSize = hints::kPeriodicClassPictureSize;

// The classes by place, period 1 to 7, group 1 to 18: n typical nonmetal, m typical metal,
// t transition metal, '.' no element.
const char *const kClassMap[] = {
    "n................n",
    "mm..........nnnnnn",
    "mm..........mnnnnn",
    "mmtttttttttmmmnnnn",
    "mmtttttttttmmmmnnn",
    "mmtttttttttmmmmmnn",
    "mmt...............",
};

// Any letter other than 'n' or 'm' gives TransitionMetal, '.' included, so '.' places must be
// filtered out before this is called, as the cell loop does.
periodictable::ElementClass classOf(char letter)
{
    return letter == 'n' ? periodictable::ElementClass::TypicalNonmetal
           : letter == 'm' ? periodictable::ElementClass::TypicalMetal
                           : periodictable::ElementClass::TransitionMetal;
}

// A point of a cell's inside clear of the text written in its middle.
QPoint ground(const QRect &cell)
{
    // The cell's top-left pixel is its black border, checked separately; 3 pixels right and down
    // lands on the fill, so a cell at (60, 30) is sampled at (63, 33).
    return cell.topLeft() + QPoint(3, 3);
}

// Each test gets a fresh grid and a freshly painted image. The grid's cells are in the image's own
// pixels because both use kSize.
class PeriodicClassPicture : public ::testing::Test
{
protected:
    const periodictable::PeriodicTableGrid m_grid{QSizeF(kSize)};
    const QImage m_image = PaintedImage(hints::paintPeriodicClassPicture, kSize);
};

} // namespace

TEST_F(PeriodicClassPicture, CellsAreColouredByClassAndTheRestIsWhiteGround)
{
    // Pins the grid's scale for this picture size, so the rest of the test's pixel picks land
    // where the test expects.
    EXPECT_EQ(m_grid.cell(18, 7).bottomRight(), QPoint(570, 240)); // 30-pixel cells
    // The legend covers groups 4 to 8 of periods 1 to 3. All of these are '.' in the map, so those
    // empty cells are left out of the white check.
    const QRect legend = m_grid.cell(4, 1).united(m_grid.cell(8, 3));
    for (int period = 1; period <= 7; ++period) {
        for (int group = 1; group <= 18; ++group) {
            // Rows are periods and columns are groups, counted from 1. For example, group 13 of
            // period 3 reads kClassMap[2][12], which is 'm'.
            const char letter = kClassMap[period - 1][group - 1];
            const QRect cell = m_grid.cell(group, period);
            // Names the group and period in any failure from this pass.
            SCOPED_TRACE(testing::Message() << "group " << group << ", period " << period);
            if (letter != '.') {
                EXPECT_EQ(ColourAt(m_image, ground(cell)), hints::classColour(classOf(letter)));
                EXPECT_EQ(ColourAt(m_image, cell.topLeft()), QColor(Qt::black));
                // The inner rectangle, 3 pixels in from each side, must hold some ink, so every
                // filled cell carries writing.
                EXPECT_TRUE(HoldsInk(m_image, cell.adjusted(3, 3, -3, -3))); // symbol or word
            } else if (!legend.intersects(cell)) {
                // An empty place outside the legend has neither fill nor writing: both its corner
                // point and its middle are white.
                EXPECT_EQ(ColourAt(m_image, ground(cell)), QColor(Qt::white));
                EXPECT_EQ(ColourAt(m_image, cell.center()), QColor(Qt::white));
            }
        }
    }
    // Each of the three class colours must appear somewhere inside the legend rectangle.
    for (periodictable::ElementClass elementClass :
         {periodictable::ElementClass::TypicalNonmetal, periodictable::ElementClass::TypicalMetal, periodictable::ElementClass::TransitionMetal})
        EXPECT_TRUE(HoldsColour(m_image, legend, hints::classColour(elementClass)));
    // No pixel of the whole picture may keep this colour; the trailing comment ties its absence to
    // every pixel being painted.
    EXPECT_FALSE(HoldsColour(m_image, QRect(QPoint(0, 0), kSize), QColor(255, 0, 255))); // all painted
}

TEST_F(PeriodicClassPicture, TheNamedElementsStandInCellsOfTheirClass)
{
    // Places are found through findElement here rather than through the map, so the element data
    // and the picture are checked against each other. Transition metals are not listed.
    const std::pair<periodictable::ElementClass, QStringList> lists[] = {
        {periodictable::ElementClass::TypicalNonmetal,
         QStringList{"H", "He", "B", "C", "N", "O", "F", "Ne", "Si", "P", "S", "Cl", "Ar", "As", "Se",
                     "Br", "Kr", "Te", "I", "Xe", "At", "Rn"}},
        {periodictable::ElementClass::TypicalMetal,
         QStringList{"Li", "Be", "Na", "Mg", "Al", "K", "Ca", "Zn", "Ga", "Ge", "Rb", "Sr", "Cd",
                     "In", "Sn", "Sb", "Cs", "Ba", "Hg", "Tl", "Pb", "Bi", "Po", "Fr", "Ra"}},
    };
    for (const auto &[elementClass, symbols] : lists) {
        for (const QString &symbol : symbols) {
            const periodictable::PeriodicElement *element = periodictable::findElement(symbol);
            // ASSERT ends the test here, because the next line dereferences the element.
            ASSERT_NE(element, nullptr) << symbol.toStdString();
            EXPECT_EQ(ColourAt(m_image, ground(m_grid.cell(*element))), hints::classColour(elementClass))
                << symbol.toStdString();
        }
    }
}

TEST_F(PeriodicClassPicture, ElementPlacesLieOverTheirElementsCellsWhereTheWindowListsThem)
{
    // The place of one element in twips, as the window lists it.
    struct Listed
    {
        const char *symbol;
        int left, top;
    };
    const Listed listed[] = {
        {"H", 615, 495},    {"He", 8235, 510},  {"Li", 585, 930},   {"Be", 1050, 945},
        {"B", 5985, 930},   {"C", 6435, 945},   {"N", 6885, 960},   {"O", 7350, 960},
        {"F", 7800, 960},   {"Ne", 8250, 960},  {"Na", 630, 1410},  {"Mg", 1065, 1395},
        {"Al", 6000, 1395}, {"Si", 6450, 1395}, {"P", 6900, 1410},  {"S", 7350, 1395},
        {"Cl", 7800, 1395}, {"Ar", 8250, 1410}, {"K", 615, 1845},   {"Ca", 1065, 1860},
    };
    // The facts table must have exactly the twenty listed entries, so the loop's indices 1 to 20
    // stay in range for both.
    ASSERT_EQ(hints::periodicElementFacts().size(), std::size(listed));
    for (int index = 1; index <= 20; ++index) {
        const Listed &expected = listed[index - 1];
        SCOPED_TRACE(expected.symbol);
        // The facts table runs in the same order as the list, hydrogen first.
        EXPECT_STREQ(hints::periodicElementFacts()[std::size_t(index - 1)].symbol, expected.symbol);
        const QRect place = hints::periodicElementPlaceTwips(index);
        // Every place has the same 465 by 450 twip size.
        EXPECT_EQ(place.size(), QSize(465, 450));
        // Left and top may be off by at most 30 twips, which is two pixels at the 15 twips per
        // pixel used below.
        EXPECT_LE(std::abs(place.left() - expected.left), 30);
        EXPECT_LE(std::abs(place.top() - expected.top), 30);
        // The middle of the place, in the picture's pixels, falls in the element's cell.
        const QPoint middle((place.center().x() - hints::kPeriodicHintPictureTwips.left()) / 15,
                            (place.center().y() - hints::kPeriodicHintPictureTwips.top()) / 15);
        // The twip middle is moved to the picture's origin and divided by 15 with integer
        // truncation. The pixel it gives must fall inside the element's cell.
        EXPECT_TRUE(m_grid.cell(*periodictable::findElement(QString::fromLatin1(expected.symbol))).contains(middle));
    }
}

TEST_F(PeriodicClassPicture, TheLanthanoidAndActinoidCellsHoldTwoLinesOfWriting)
{
    for (int period : {6, 7}) {
        // Only the inner rectangle of group 3 in periods 6 and 7 is examined, clear of the cell
        // border.
        const QRect inside = m_grid.inside(3, period);
        const int middle = inside.center().y();
        // The middle row itself is left out of both halves, so one line centred on it cannot pass
        // as two. With top 10 and bottom 39, the middle is 24: the upper strip is rows 10 to 23
        // and the lower strip rows 25 to 39.
        EXPECT_TRUE(HoldsInk(m_image, QRect(inside.left(), inside.top(), inside.width(), middle - inside.top())));
        EXPECT_TRUE(HoldsInk(m_image, QRect(inside.left(), middle + 1, inside.width(), inside.bottom() - middle)));
    }
}
