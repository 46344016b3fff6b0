#include "platform/ControlStyle.h"

#include <QWidget>

namespace platform {

namespace {

// The palette of `control` with `roles` set to `color` in every colour group; false when the control
// has them set so already, so that it need not be given its palette again (which costs a palette
// change through all its children).
bool withColour(const QWidget *control, std::initializer_list<QPalette::ColorRole> roles, const QColor &color,
                QPalette &palette)
{
    palette = control->palette();
    bool changed = false;
    for (QPalette::ColorRole role : roles) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            changed = changed || !palette.isBrushSet(group, role) || palette.color(group, role) != color;
        palette.setColor(role, color);
    }
    return changed;
}

} // namespace

void setForeColor(QWidget *control, const QColor &color)
{
    QPalette palette;
    if (withColour(control, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, color, palette))
        control->setPalette(palette);
}

void setBackColor(QWidget *control, const QColor &color)
{
    QPalette palette;
    if (withColour(control, {QPalette::Window, QPalette::Base, QPalette::Button}, color, palette))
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
