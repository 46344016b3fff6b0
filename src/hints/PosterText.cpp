/*
 * Gives the hint pictures one text face and one set of layout flags, so drawing a text and
 * measuring its ink lay it out alike; paintPoster fills the target white, scales to it, runs the
 * caller's drawing, draws each text over it and restores the painter.
 */
#include "hints/PosterText.h"

#include "platform/FontMap.h"

#include <QFontMetricsF>
#include <QPainter>

namespace hints {

QFont posterFont(int pixelSize, bool bold)
{
    // The face is asked for at 12 points; the next line replaces that size with the pixel size.
    QFont font = platform::FontMap::font(QStringLiteral("ＭＳ Ｐゴシック"), 12, bold);
    font.setPixelSize(pixelSize);
    return font;
}

void drawPosterText(QPainter &painter, const PosterText &text)
{
    painter.setFont(posterFont(text.pixelSize, text.bold));
    painter.setPen(text.colour);
    painter.drawText(text.box, int(text.align) | Qt::TextDontClip, text.string());
}

QRectF posterInk(const PosterText &text)
{
    const QFontMetricsF metrics(posterFont(text.pixelSize, text.bold));
    return metrics.boundingRect(text.box, int(text.align) | Qt::TextDontClip, text.string());
}

void paintPoster(QPainter &painter, const QSizeF &size, const QSize &naturalSize,
                 const std::function<void(QPainter &)> &drawing, const std::vector<PosterText> &texts)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    // Maps natural pixels to the target: a 200 × 100 picture painted at 400 × 300 scales by 2
    // across and 3 down.
    painter.scale(size.width() / naturalSize.width(), size.height() / naturalSize.height());
    drawing(painter);
    for (const PosterText &text : texts)
        drawPosterText(painter, text);
    painter.restore();
}

} // namespace hints
