#include "platform/ControlStyle.h"

#include <QWidget>

namespace platform {

void setForeColor(QWidget *control, const QColor &color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    control->setPalette(palette);
}

void setBackColor(QWidget *control, const QColor &color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    control->setPalette(palette);
    control->setAttribute(Qt::WA_TranslucentBackground, false);
    control->setAttribute(Qt::WA_NoSystemBackground, false);
    control->setAutoFillBackground(true);
}

void setTransparent(QWidget *control)
{
    control->setAutoFillBackground(false);
    control->setAttribute(Qt::WA_TranslucentBackground);
}

QColor foreColor(const QWidget *control)
{
    return control->palette().color(QPalette::WindowText);
}

QColor backColor(const QWidget *control)
{
    return control->palette().color(QPalette::Window);
}

} // namespace platform
