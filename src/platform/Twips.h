#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace platform {

// Window places and sizes are written in twips: 15 twips make one pixel at 96 dots per inch.
// Qt scales pixels for high-DPI screens by itself.
constexpr double kTwipsPerPixel = 15.0;

inline int px(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline double twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

inline QRect rectFromTwips(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

inline QSize sizeFromTwips(int width, int height)
{
    return QSize(px(width), px(height));
}

} // namespace platform
