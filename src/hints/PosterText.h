#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace hints {

// One text of a hint picture: where it stands (its box, in the picture's pixels), its size and
// look. The pictures keep their texts in tables, so that the painting and the checks that every
// text fits its box read the same rows.
struct PosterText
{
    const char *text;
    QRectF box;
    int pixelSize;
    bool bold;
    QColor colour;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;

    QString string() const { return QString::fromUtf8(text); }
};

// The face of the hint pictures' texts, at a size in pixels.
QFont posterFont(int pixelSize, bool bold);

void drawPosterText(QPainter &painter, const PosterText &text);

// Where the text's letters stand when drawn in its box (they may overflow a box too small).
QRectF posterInk(const PosterText &text);

// Paints a hint picture on white at the given size: its drawing first, then its texts, both in
// the picture's own pixels (scaled if the size differs from its natural size).
void paintPoster(QPainter &painter, const QSizeF &size, const QSize &naturalSize,
                 const std::function<void(QPainter &)> &drawing, const std::vector<PosterText> &texts);

} // namespace hints
