/*
 * Tells windows where they may lie: the primary screen, or a size set by overrideScreenSize at the
 * origin, which then stands for both areas.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {

QSize &overriddenSize()
{
    static QSize size;
    return size;
}

} // namespace

QRect screenArea()
{
    // A default QSize is empty, so until a size is set the real screen is used.
    if (!overriddenSize().isEmpty())
        return QRect(QPoint(0, 0), overriddenSize());
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, a 1024 × 768 area at the origin is assumed.
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

QRect availableScreenArea()
{
    if (!overriddenSize().isEmpty())
        return screenArea();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : screenArea();
}

void overrideScreenSize(const QSize &size)
{
    overriddenSize() = size;
}

} // namespace platform
