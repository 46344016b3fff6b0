#include "platform/ControlStyle.h"

#include <QWidget>

namespace platform {

namespace {

constexpr QPalette::ColorRole kForeRoles[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};

// Whether the control's own palette already gives every role this colour in every state.
bool hasOwnColour(const QWidget *control, const QColor &color)
{
    const QPalette &palette = control->palette();
    for (QPalette::ColorRole role : kForeRoles) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            if (!palette.isBrushSet(group, role) || palette.color(group, role) != color)
                return false;
        }
    }
    return true;
}

} // namespace

void setForeColor(QWidget *control, const QColor &color)
{
    // Answer boxes are coloured on every marking and every new set; a new palette travels through
    // the control and its children, so a colour the control already has is left as it is.
    if (hasOwnColour(control, color))
        return;
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : kForeRoles)
        palette.setColor(role, color);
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
