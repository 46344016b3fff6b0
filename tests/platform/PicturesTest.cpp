// A picture drawn into a box taller than itself keeps its own size: what stands on it is not
// stretched, and its bottom band goes on below it.
#include "platform/Pictures.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

QImage painted(const QString &name, const QSize &size, platform::PictureFit fit)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    platform::paintPicture(painter, name, QSizeF(size), fit);
    return image;
}

// The rows [top, top + count) of `image`, as an image of their own.
QImage rows(const QImage &image, int top, int count)
{
    return image.copy(0, top, image.width(), count);
}

// The pixels of two images of one size whose colours differ by more than the rounding of edges
// drawn at another height (a level or two of a channel).
int pixelsApart(const QImage &a, const QImage &b)
{
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > 3 || std::abs(p.green() - q.green()) > 3
                || std::abs(p.blue() - q.blue()) > 3 || std::abs(p.alpha() - q.alpha()) > 3)
                ++apart;
        }
    return apart;
}

} // namespace

TEST(Pictures, ATallerBoxKeepsThePictureAtItsSizeAndContinuesItsBottomBand)
{
    const QSize own(557, 335);
    const QImage atOwnSize = painted(QStringLiteral("main"), own, platform::PictureFit::Fill);
    for (int extra : {0, 40, 120, 400}) {
        SCOPED_TRACE(extra);
        const QImage taller = painted(QStringLiteral("main"), own + QSize(0, extra),
                                      platform::PictureFit::OwnSizeGroundBelow);
        EXPECT_EQ(rows(taller, 0, own.height()), atOwnSize) << "the picture itself is not stretched";
        // Below it, each band shows the picture's own bottom rows.
        for (int top = own.height(); top < own.height() + extra; top += own.height()) {
            const int band = std::min(own.height(), own.height() + extra - top);
            EXPECT_EQ(pixelsApart(rows(taller, top, band), rows(atOwnSize, own.height() - band, band)), 0) << top;
        }
    }
    // Filling stretches, and is what the other pictures keep doing.
    const QImage stretched = painted(QStringLiteral("main"), own + QSize(0, 40), platform::PictureFit::Fill);
    EXPECT_NE(rows(stretched, 0, own.height()), atOwnSize);
}
