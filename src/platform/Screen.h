#pragma once

#include <QRect>
#include <QSize>

namespace platform {

// The screen that windows place themselves on, in pixels.
QRect screenArea();
// The part of it that windows may take (without task bars and panels).
QRect availableScreenArea();

// Makes windows place themselves as on a screen of that size (an empty size: the real screen).
void overrideScreenSize(const QSize &size);

} // namespace platform
