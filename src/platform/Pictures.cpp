#include "platform/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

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

QPixmap picture(const QString &name, const QSize &size)
{
    registerPictures();
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    if (!renderer.isValid())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter);
    return pixmap;
}

QIcon programIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(picture(QStringLiteral("icon"), QSize(side, side)));
    return icon;
}

} // namespace platform
