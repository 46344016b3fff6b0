#pragma once

#include "platform/PaintedPicture.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace platform {

// How a picture meets a box of another size than its own.
enum class PictureFit {
    Fill,               // stretched to fill the box
    OwnSizeGroundBelow, // at its own size from the top left; a taller box shows the picture's
                        // bottom band again below it, so that a ground (the main window's stone)
                        // goes on without stretching what stands on it
};

// A picture of the program ("splash", "main", "icon"), drawn from its source to fill `size`.
void paintPicture(QPainter &painter, const QString &name, const QSizeF &size, PictureFit fit = PictureFit::Fill);
// The same as a painter for a picture box: drawn anew at the box's size on every paint.
PaintedPicture::Painter picturePainter(const QString &name, PictureFit fit = PictureFit::Fill);
// The same as a pixmap of `size` logical pixels at the device pixel ratio given.
QPixmap picture(const QString &name, const QSize &size, qreal devicePixelRatio);

// The program icon: title bars, the task bar and the version window.
QIcon programIcon();

} // namespace platform
