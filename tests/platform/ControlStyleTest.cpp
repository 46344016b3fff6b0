// Control colours: a colour given to a control is its own, in every state of the control, and
// stays when the window's colours change, even where it was the window's colour already.
#include "platform/ControlStyle.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

void setWindowText(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

} // namespace

TEST(ControlStyle, AColourGivenIsTheControlsOwnEvenWhereItWasTheWindowsAlready)
{
    QWidget window;
    setWindowText(&window, Qt::black);
    auto *box = new QLineEdit(&window);

    platform::setForeColor(box, Qt::black);
    platform::setForeColor(box, Qt::black); // given twice, as marking and a new set do
    platform::setBackColor(box, Qt::white);
    setWindowText(&window, Qt::blue);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Base, Qt::gray);
    window.setPalette(palette);
    EXPECT_EQ(platform::foreColor(box), QColor(Qt::black));
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white));

    platform::setForeColor(box, Qt::red);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(box->palette().color(group, QPalette::Text), QColor(Qt::red)) << group;
}
