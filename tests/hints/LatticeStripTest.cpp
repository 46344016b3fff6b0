// The lattice strip: which cells hold spheres, of which colours, and which are blank.
#include "hints/LatticeStrip.h"
#include "platform/PictureStrip.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

enum class Tint { Olive, Green, Teal, Purple, YellowCut, LightGreenCut };

// How many pixels of each tint a cell holds: the spheres by hue, the flat cut faces by their
// bright, saturated colours that no shaded sphere reaches.
std::map<Tint, int> tintsOf(const QImage &cell)
{
    std::map<Tint, int> counts;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const QColor c = cell.pixelColor(x, y).toHsv();
            // Pixels with saturation below 100, such as greys, white, black and pale rims, belong
            // to no tint.
            if (c.hsvSaturation() < 100)
                continue;
            const int hue = c.hsvHue();
            // Hues within 8 degrees of 60, 120, 180 and 300 count as olive, green, teal and
            // purple; e.g. hue 58 with saturation 240 and value 220 is YellowCut, but the same hue
            // at value 150 is Olive. Bright greens with saturation below 160 are LightGreenCut.
            if (std::abs(hue - 60) <= 8)
                ++counts[c.value() > 200 && c.hsvSaturation() > 230 ? Tint::YellowCut : Tint::Olive];
            else if (std::abs(hue - 120) <= 8)
                ++counts[c.value() > 200 && c.hsvSaturation() < 160 ? Tint::LightGreenCut : Tint::Green];
            else if (std::abs(hue - 180) <= 8)
                ++counts[Tint::Teal];
            else if (std::abs(hue - 300) <= 8)
                ++counts[Tint::Purple];
        }
    }
    return counts;
}

QImage latticeCell(int cell)
{
    // The cell is rendered at kLatticeCellSize and converted to RGB32 so that pixelColor reads
    // plain colours.
    return hints::latticeStrip().cell(cell, hints::kLatticeCellSize).toImage().convertToFormat(QImage::Format_RGB32);
}

// Returns false at the first pixel whose channels differ; anyDark is reset first and tells whether
// any grey was darker than 64, so it must not be null.
bool onlyGreys(const QImage &image, bool *anyDark)
{
    *anyDark = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue())
                return false;
            *anyDark = *anyDark || c.red() < 64;
        }
    }
    return true;
}

} // namespace

TEST(LatticeStrip, EachCellShowsTheColoursOfItsLatticeAndThePurpleParticleOnlyWhereItIsLookedAt)
{
    using T = Tint;
    // Cells 17 and 23 have no entry here; the next test covers them.
    const std::map<int, std::set<Tint>> tints = {
        {0, {T::Olive}},  {1, {T::Purple}}, {2, {T::Olive, T::Purple}}, {3, {T::Olive, T::Purple}},
        {4, {T::Green}},  {5, {T::Green}},  {6, {T::Green}},  {7, {T::Green}},  {8, {T::Green, T::Purple}},
        {9, {T::Teal}},   {10, {T::Teal}},  {11, {T::Teal}},  {12, {T::Teal}},  {13, {T::Teal, T::Purple}},
        {14, {T::Olive, T::YellowCut}}, {15, {T::Olive, T::YellowCut}}, {16, {T::Olive, T::YellowCut}},
        {18, {T::Green, T::LightGreenCut}}, {19, {T::Green, T::LightGreenCut}}, {20, {T::Green, T::LightGreenCut}},
        {21, {T::Green, T::LightGreenCut}}, {22, {T::Green, T::LightGreenCut}},
    };
    for (const auto &[cell, expected] : tints) {
        SCOPED_TRACE(cell);
        std::set<Tint> shown;
        for (const auto &[tint, pixels] : tintsOf(latticeCell(cell))) {
            if (pixels >= 20) // a few pixels at the rims of a sphere may lean towards another hue
                shown.insert(tint);
        }
        // Sets are compared whole, so an extra tint fails just as a missing one does.
        EXPECT_EQ(shown, expected);
    }
}

TEST(LatticeStrip, CellSeventeenHoldsTheEmptyCubeAndCellTwentyThreeNothing)
{
    bool anyDark = false;
    EXPECT_TRUE(onlyGreys(latticeCell(17), &anyDark));
    EXPECT_TRUE(anyDark) << "the cube's black lines";

    const QImage blank = latticeCell(23);
    // A white image of the same size and format, so equality means the cell is white throughout.
    QImage white(blank.size(), blank.format());
    white.fill(Qt::white);
    EXPECT_EQ(blank, white);
}
