#pragma once

#include <QColor>

class QWidget;

namespace platform {

// Colours of controls, as the windows give them in RGB.
void setForeColor(QWidget *control, const QColor &color);
// An opaque background of that colour.
void setBackColor(QWidget *control, const QColor &color);
// No background of its own: what lies under it shows through.
void setTransparent(QWidget *control);
QColor foreColor(const QWidget *control);
QColor backColor(const QWidget *control);

} // namespace platform
