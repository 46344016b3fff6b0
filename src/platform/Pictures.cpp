#include "platform/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

// The pictures are compiled into the program's static library; their registration has to be
// asked for by name, or the linker leaves it out.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(poldena);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace platform {

void paintPicture(QPainter &painter, const QString &name, const QSizeF &size, PictureFit fit)
{
    registerPictures();
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    if (!renderer.isValid())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (fit == PictureFit::Fill) {
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    } else {
        const QSizeF own = renderer.defaultSize();
        renderer.render(&painter, QRectF(QPointF(0, 0), own));
        // Below the picture, band after band of its own bottom, each as tall as what is left.
        for (qreal top = own.height(); top < size.height(); top += own.height()) {
            const qreal band = std::min(own.height(), size.height() - top);
            painter.save();
            painter.setClipRect(QRectF(0, top, own.width(), band));
            renderer.render(&painter, QRectF(QPointF(0, top + band - own.height()), own));
            painter.restore();
        }
    }
    painter.restore();
}

PaintedPicture::Painter picturePainter(const QString &name, PictureFit fit)
{
    return [name, fit](QPainter &painter, const QSizeF &size) { paintPicture(painter, name, size, fit); };
}

QPixmap picture(const QString &name, const QSize &size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintPicture(painter, name, QSizeF(size));
    return pixmap;
}

QIcon programIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(picture(QStringLiteral("icon"), QSize(side, side), 1.0));
    return icon;
}

} // namespace platform
