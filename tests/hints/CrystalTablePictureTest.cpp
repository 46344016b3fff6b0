// The crystal-table picture: every click region lies over the heading or cell it explains.
#include "hints/CrystalTable.h"
#include "hints/CrystalTablePicture.h"
#include "platform/Twips.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QColor kTeal(0, 128, 128);
const QColor kGreen(0, 128, 0);
const QColor kOlive(128, 128, 0);
const QColor kGrey(192, 192, 192);

// The ground of what each region covers: the column headings, the row headings, 性質 and its
// properties, the value cells.
QColor groundUnder(int region)
{
    if (region <= 4)
        return kTeal;
    if (region <= 8)
        return kGreen;
    if (region <= 14)
        return kOlive;
    return kGrey;
}

QImage crystalTable(qreal dpr)
{
    QImage image(hints::kCrystalTablePictureSize * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    QPainter painter(&image);
    hints::paintCrystalTable(painter, QSizeF(hints::kCrystalTablePictureSize));
    return image;
}

QRect regionInPixels(int region)
{
    const QRect twips = hints::crystalRegionTwips(region);
    return platform::rectFromTwips(twips.left(), twips.top(), twips.width(), twips.height());
}

} // namespace

TEST(CrystalTablePicture, EveryRegionLiesOverTheGroundOfItsKindOfCell)
{
    const QImage image = crystalTable(1);
    ASSERT_EQ(image.size(), QSize(601, 391));
    for (int region = 0; region < hints::kCrystalRegionCount; ++region) {
        SCOPED_TRACE(region);
        // The text stands in the middle of a cell: look a few pixels inside each corner.
        const QRect inside = regionInPixels(region).intersected(image.rect()).adjusted(4, 4, -4, -4);
        for (const QPoint corner : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()})
            EXPECT_EQ(image.pixelColor(corner), groundUnder(region)) << corner.x() << "," << corner.y();
    }
}

TEST(CrystalTablePicture, OnlyTheTwoElectricalConductivityRegionsAreRaised)
{
    const QImage image = crystalTable(1);
    for (int region = 15; region < hints::kCrystalRegionCount; ++region) {
        SCOPED_TRACE(region);
        const QPoint justInside = regionInPixels(region).topLeft() + QPoint(2, 2);
        const bool raised = region == 34 || region == 35;
        EXPECT_EQ(image.pixelColor(justInside), raised ? QColor(Qt::white) : kGrey);
    }
}

TEST(CrystalTablePicture, IsPaintedAtTheScreensPixelRatioNotScaledUp)
{
    const QImage image = crystalTable(2);
    ASSERT_EQ(image.size(), QSize(1202, 782));
    // The rule between 結晶の種類 and イオン結晶 at x = 100 is two device pixels wide and sharp.
    const int y = 2 * 6;
    EXPECT_EQ(image.pixelColor(199, y), kTeal);
    EXPECT_EQ(image.pixelColor(200, y), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(201, y), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(202, y), kTeal);
}
