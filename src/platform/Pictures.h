#pragma once

#include "platform/PaintedPicture.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace platform {

// A picture of the program ("splash", "main", "icon"), drawn from its source to fill `size`.
void paintPicture(QPainter &painter, const QString &name, const QSizeF &size);
// The same as a painter for a picture box: drawn anew at the box's size on every paint.
PaintedPicture::Painter picturePainter(const QString &name);
// The same as a pixmap of `size` logical pixels at the device pixel ratio given.
QPixmap picture(const QString &name, const QSize &size, qreal devicePixelRatio);

// The program icon: title bars, the task bar and the version window.
QIcon programIcon();

} // namespace platform
