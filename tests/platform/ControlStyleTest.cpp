// Control colours: a colour given to a control is its own, in every state of the control, and
// stays when the window's colours change, even where it was the window's colour already.
#include "platform/ControlStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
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

// A list box marked wrong and given the focus colour shows red on yellow in its box; its drop-down
// list keeps the normal colours, so that the items to choose from read as ever.
TEST(ControlStyle, AComboBoxsColoursStayOutOfItsDropDownList)
{
    QWidget window;
    auto *combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("ある"), QStringLiteral("なし")});
    const QPalette normal = QApplication::palette(combo->view());

    platform::setForeColor(combo, Qt::red);
    platform::setBackColor(combo, Qt::yellow);
    platform::setBackColor(combo, Qt::white);
    platform::setBackColor(combo, Qt::yellow);
    EXPECT_EQ(platform::foreColor(combo), QColor(Qt::red));
    EXPECT_EQ(combo->lineEdit()->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(combo->lineEdit()->palette().color(QPalette::Base), QColor(Qt::yellow));
    const QPalette list = combo->view()->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::Base, QPalette::Window})
            EXPECT_EQ(list.color(group, role), normal.color(group, role)) << group << " " << role;
    }
}
