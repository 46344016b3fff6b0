#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <cmath>
#include <functional>

// What a picture painter draws at `size` logical pixels on a screen of device pixel ratio `dpr`,
// with the render hints a picture box paints with, on a ground no picture uses, so that what the
// painter leaves unpainted shows.
inline QImage PaintedImage(const std::function<void(QPainter &, const QSizeF &)> &paint, QSize size,
                           qreal dpr = 1)
{
    QImage image(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter, QSizeF(size));
    return image;
}

// The colour at a point given in logical pixels.
inline QColor ColourAt(const QImage &image, QPoint logical)
{
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(int(logical.x() * dpr), int(logical.y() * dpr));
}

// Whether a rectangle (logical pixels) holds a pixel of the colour.
inline bool HoldsColour(const QImage &image, const QRect &logical, const QColor &colour)
{
    for (int y = logical.top(); y <= logical.bottom(); ++y) {
        for (int x = logical.left(); x <= logical.right(); ++x) {
            if (ColourAt(image, {x, y}) == colour)
                return true;
        }
    }
    return false;
}

// Whether a rectangle (logical pixels) holds writing: a pixel darker than mid-grey.
inline bool HoldsInk(const QImage &image, const QRect &logical)
{
    for (int y = logical.top(); y <= logical.bottom(); ++y) {
        for (int x = logical.left(); x <= logical.right(); ++x) {
            if (qGray(ColourAt(image, {x, y}).rgb()) < 128)
                return true;
        }
    }
    return false;
}
