// The periodic-table lesson's two pictures: the grid with its headers, white cells where elements
// stand, the symbols in their cells, the twelve regions with their bounds and letters; and the
// lines of every periodic-table picture sharp at any device pixel ratio.
#include "support/PaintedImage.h"

#include "hints/PeriodicClassPicture.h"
#include "periodictable/PeriodicElements.h"
#include "periodictable/PeriodicTableGrid.h"
#include "lessons/PeriodicAnswerLists.h"
#include "lessons/PeriodicLessonTable.h"
#include "lessons/PeriodicRegionPicture.h"
#include "lessons/PeriodicSymbolPicture.h"

#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Painter = std::function<void(QPainter &, const QSizeF &)>;

const QSize kSize = lessons::kPeriodicLessonPictureSize;
const periodictable::PeriodicTableGrid kGrid{QSizeF(kSize)};

// A point of a cell's inside clear of region bounds and of the writing in its middle.
QPoint ground(int group, int period)
{
    return kGrid.cell(group, period).topLeft() + QPoint(3, 3);
}

bool isElementCell(int group, int period)
{
    switch (period) {
    case 1: return group == 1 || group == 18;
    case 2:
    case 3: return group <= 2 || group >= 13;
    case 7: return group <= 3;
    default: return true;
    }
}

// The symbols the symbol picture shows, with their cells.
struct ShownSymbol
{
    const char *symbol;
    int group, period;
};
const ShownSymbol kShown[] = {
    {"H", 1, 1},   {"He", 18, 1},
    {"Li", 1, 2},  {"Be", 2, 2},  {"B", 13, 2},  {"C", 14, 2},  {"N", 15, 2},  {"O", 16, 2},
    {"F", 17, 2},  {"Ne", 18, 2},
    {"Na", 1, 3},  {"Mg", 2, 3},  {"Al", 13, 3}, {"Si", 14, 3}, {"P", 15, 3},  {"S", 16, 3},
    {"Cl", 17, 3}, {"Ar", 18, 3},
    {"K", 1, 4},   {"Ca", 2, 4},  {"Cr", 6, 4},  {"Mn", 7, 4},  {"Fe", 8, 4},  {"Co", 9, 4},
    {"Ni", 10, 4}, {"Cu", 11, 4}, {"Zn", 12, 4}, {"Br", 17, 4},
    {"Sr", 2, 5},  {"Ag", 11, 5}, {"Sn", 14, 5}, {"I", 17, 5},
    {"Ba", 2, 6},  {"Pt", 10, 6}, {"Au", 11, 6}, {"Hg", 12, 6}, {"Pb", 14, 6},
};

// The regions by place, period 1 to 7, group 1 to 18; ・ for a cell in no region.
const char *const kRegionMap[] = {
    "ア・・・・・・・・・・・・・・・・サ",
    "イエ・・・・・・・・・・ククククケシ",
    "イエ・・・・・・・・・・キクククコシ",
    "イオカカカカカカカカカキキキククコシ",
    "イオカカカカカカカカカキキキキクコシ",
    "イオカカカカカカカカカキキキキキコシ",
    "ウオカ・・・・・・・・・・・・・・・",
};

// The region of a place of the map; empty off the table.
QString mappedRegion(int group, int period)
{
    if (group < 1 || group > 18 || period < 1 || period > 7)
        return {};
    const QChar letter = QString::fromUtf8(kRegionMap[period - 1]).at(group - 1);
    return letter == QChar(u'・') ? QString() : QString(letter);
}

const QColor kBound(255, 0, 0);
const QColor kLetter(0, 0, 255);

} // namespace

TEST(PeriodicLessonPictures, BothShowTheGridWithHeadersAndWhiteCellsWhereElementsStand)
{
    for (const Painter &paint : {Painter(lessons::paintPeriodicSymbolPicture), Painter(lessons::paintPeriodicRegionPicture)}) {
        const QImage image = PaintedImage(paint, kSize);
        EXPECT_EQ(kGrid.cell(18, 7).bottomRight(), QPoint(570, 240)); // the whole picture
        for (int group = 1; group <= 18; ++group) {
            const QColor header = ColourAt(image, ground(group, 0));
            EXPECT_NEAR(header.hsvHue(), 120, 10) << group;
            EXPECT_GT(header.valueF(), 0.9);
            EXPECT_TRUE(HoldsInk(image, kGrid.inside(group, 0)));
        }
        for (int period = 1; period <= 7; ++period) {
            const QColor header = ColourAt(image, ground(0, period));
            EXPECT_NEAR(header.hsvHue(), 60, 5) << period;
            EXPECT_TRUE(HoldsInk(image, kGrid.inside(0, period)));
        }
        const QRect corner = kGrid.inside(0, 0);
        EXPECT_TRUE(HoldsInk(image, QRect(corner.center().x() + 2, corner.top(), 10, 10))); // 族
        EXPECT_TRUE(HoldsInk(image, QRect(corner.left(), corner.bottom() - 10, 10, 10)));   // 周期

        for (int period = 1; period <= 7; ++period) {
            for (int group = 1; group <= 18; ++group) {
                const QColor colour = ColourAt(image, ground(group, period));
                if (isElementCell(group, period)) {
                    EXPECT_EQ(colour, QColor(Qt::white)) << group << "," << period;
                } else {
                    EXPECT_EQ(colour.hsvSaturation(), 0) << group << "," << period;
                    EXPECT_TRUE(colour.value() > 100 && colour.value() < 230) << group << "," << period;
                }
            }
        }
    }
}

TEST(PeriodicLessonPictures, TheSymbolPictureWritesItsSymbolsInTheirCellsAndNoOther)
{
    const QImage image = PaintedImage(lessons::paintPeriodicSymbolPicture, kSize);
    QSet<QPoint> written;
    for (const ShownSymbol &shown : kShown) {
        const periodictable::PeriodicElement *element = periodictable::findElement(QString::fromLatin1(shown.symbol));
        ASSERT_NE(element, nullptr) << shown.symbol;
        EXPECT_EQ(kGrid.cell(*element), kGrid.cell(shown.group, shown.period)) << shown.symbol;
        written.insert({shown.group, shown.period});
    }
    for (int period = 1; period <= 7; ++period) {
        for (int group = 1; group <= 18; ++group)
            EXPECT_EQ(HoldsInk(image, kGrid.inside(group, period)), written.contains({group, period}))
                << group << "," << period;
    }

    // Every symbol the learner can choose is one the picture shows.
    QSet<QString> shownSymbols;
    for (const ShownSymbol &shown : kShown)
        shownSymbols.insert(QString::fromLatin1(shown.symbol));
    for (const char *answer : lessons::periodicSymbolAnswers())
        EXPECT_TRUE(shownSymbols.contains(QString::fromUtf8(answer).normalized(QString::NormalizationForm_KC)))
            << answer;
    EXPECT_EQ(lessons::periodicSymbolAnswers().size(), 35u);
}

TEST(PeriodicLessonPictures, TheRegionPictureBoundsEachRegionAndLettersIt)
{
    const QImage image = PaintedImage(lessons::paintPeriodicRegionPicture, kSize);
    // Across every line between two places (and around the table), a thick bound where the
    // regions on either side differ, the plain grid line where they are the same.
    for (int period = 0; period <= 7; ++period) {
        for (int group = 0; group <= 18; ++group) {
            const QString here = mappedRegion(group, period);
            const QRect cell = kGrid.cell(group, period);
            const bool boundRight = here != mappedRegion(group + 1, period);
            const bool boundBelow = here != mappedRegion(group, period + 1);
            for (int off : {-1, 0, 1}) { // the bound's three pixels, as far as they lie in the picture
                if (period >= 1 && cell.right() + off < kSize.width()) {
                    const QPoint onRight(cell.right() + off, cell.top() + 8);
                    EXPECT_EQ(ColourAt(image, onRight) == kBound, boundRight)
                        << "right of " << group << "," << period;
                }
                if (group >= 1 && cell.bottom() + off < kSize.height()) {
                    const QPoint below(cell.left() + 8, cell.bottom() + off);
                    EXPECT_EQ(ColourAt(image, below) == kBound, boundBelow)
                        << "below " << group << "," << period;
                }
            }
        }
    }

    // Each region is lettered within its cells, once.
    QSet<QString> regions;
    for (int period = 1; period <= 7; ++period) {
        for (int group = 1; group <= 18; ++group) {
            const QString region = mappedRegion(group, period);
            EXPECT_EQ(lessons::periodicRegionOf(group, period), region) << group << "," << period;
            if (!region.isEmpty())
                regions.insert(region);
        }
    }
    ASSERT_EQ(regions.size(), 12);
    for (const QString &region : regions) {
        int lettered = 0;
        for (int period = 1; period <= 7; ++period) {
            for (int group = 1; group <= 18; ++group)
                lettered += mappedRegion(group, period) == region
                            && HoldsColour(image, kGrid.inside(group, period).adjusted(2, 2, -2, -2), kLetter);
        }
        EXPECT_EQ(lettered, 1) << region.toStdString();
    }

    // Every letter of every listed answer names a region of the picture.
    for (const char *answer : lessons::periodicRegionAnswers()) {
        const QString letters = QString::fromUtf8(answer).normalized(QString::NormalizationForm_KC);
        for (const QString &letter : letters.split(QChar(u'・')))
            EXPECT_TRUE(regions.contains(letter)) << answer;
    }
    EXPECT_EQ(lessons::periodicRegionAnswers().size(), 13u);
}

// Lines between cells stay whole pixels of one colour at any device pixel ratio: a cut across the
// line between two cells meets only the line's colour and the cells' ground, never a blend.
struct SharpCase
{
    const char *picture;
    std::function<void(QPainter &, const QSizeF &)> paint;
    QSize size;
    int group, period; // the cut runs across the line on this cell's right
    QColor line, ground;
    qreal dpr;
};

void PrintTo(const SharpCase &c, std::ostream *os)
{
    *os << c.picture << " at ratio " << c.dpr;
}

class SharpPictures : public ::testing::TestWithParam<SharpCase>
{
};

TEST_P(SharpPictures, LinesBetweenCellsAreWholePixelsOfOneColour)
{
    const SharpCase &c = GetParam();
    const QImage image = PaintedImage(c.paint, c.size, c.dpr);
    const periodictable::PeriodicTableGrid grid{QSizeF(c.size)};
    const QRect cell = grid.cell(c.group, c.period);
    const int y = int((cell.top() + 4) * c.dpr);
    int lineWidth = 0;
    for (int x = int((cell.right() - 4) * c.dpr); x <= int((cell.right() + 4) * c.dpr); ++x) {
        const QColor colour = image.pixelColor(x, y);
        EXPECT_TRUE(colour == c.line || colour == c.ground) << "x " << x << ": " << colour.name().toStdString();
        lineWidth += colour == c.line;
    }
    EXPECT_GE(lineWidth, int(c.dpr));
}

INSTANTIATE_TEST_SUITE_P(
    AtEachRatio, SharpPictures,
    ::testing::ValuesIn([] {
        std::vector<SharpCase> cases;
        for (qreal dpr : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            cases.push_back({"hint", hints::paintPeriodicClassPicture, hints::kPeriodicClassPictureSize, 1, 2,
                             Qt::black, hints::classColour(periodictable::ElementClass::TypicalMetal), dpr});
            cases.push_back({"symbols", lessons::paintPeriodicSymbolPicture, lessons::kPeriodicLessonPictureSize, 5, 5,
                             Qt::black, Qt::white, dpr});
            cases.push_back({"regions", lessons::paintPeriodicRegionPicture, lessons::kPeriodicLessonPictureSize, 13, 3,
                             QColor(255, 0, 0), Qt::white, dpr});
        }
        return cases;
    }()),
    [](const ::testing::TestParamInfo<SharpCase> &info) {
        return std::string(info.param.picture) + "_" + std::to_string(int(info.param.dpr * 100));
    });
