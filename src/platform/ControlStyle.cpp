#include "platform/ControlStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QWidget>

namespace platform {

namespace {

// The palette of `control` with `roles` set to `color` in every colour group; false when the control
// has them set so already, so that it need not be given its palette again (which costs a palette
// change through all its children).
bool withColour(const QWidget *control, std::initializer_list<QPalette::ColorRole> roles, const QColor &color,
                QPalette &palette)
{
    const QPalette &now = control->palette();
    bool changed = false;
    for (QPalette::ColorRole role : roles) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            changed = changed || !now.isBrushSet(group, role) || now.color(group, role) != color;
    }
    if (!changed)
        return false; // looked at in place: a palette set is copied only to be changed
    palette = now;
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, color);
    return true;
}

constexpr std::initializer_list<QPalette::ColorRole> kForeRoles = {QPalette::WindowText, QPalette::Text,
                                                                   QPalette::ButtonText};
constexpr std::initializer_list<QPalette::ColorRole> kBackRoles = {QPalette::Window, QPalette::Base,
                                                                   QPalette::Button};

// A combo box hands its palette on to its drop-down list. The list keeps the normal colours
// whatever the box shows (red for a wrong answer, yellow while it has the focus), so that its
// items read as ever.
void keepListColours(QWidget *control)
{
    auto *combo = qobject_cast<QComboBox *>(control);
    QWidget *popup = combo ? combo->view()->parentWidget() : nullptr;
    if (!popup)
        return;
    const QPalette normal = QApplication::palette(combo->view());
    QPalette palette = popup->palette();
    for (const auto &roles : {kForeRoles, kBackRoles}) {
        for (QPalette::ColorRole role : roles) {
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                palette.setColor(group, role, normal.color(group, role));
        }
    }
    popup->setPalette(palette);
}

} // namespace

void setForeColor(QWidget *control, const QColor &color)
{
    QPalette palette;
    if (withColour(control, kForeRoles, color, palette)) {
        control->setPalette(palette);
        keepListColours(control);
    }
}

void setBackColor(QWidget *control, const QColor &color)
{
    QPalette palette;
    if (withColour(control, kBackRoles, color, palette)) {
        control->setPalette(palette);
        keepListColours(control);
    }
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
