// Control colours: a colour given to a control is its own, whatever its window's colours do later.
#include "platform/ControlStyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

TEST(ControlStyle, AForeColourGivenIsKeptWhenTheParentsColoursChangeEvenIfItWasTheSameBefore)
{
    QWidget parent;
    platform::setForeColor(&parent, Qt::black);
    auto *label = new QLabel(&parent);
    auto *box = new QLineEdit(&parent);
    platform::setForeColor(label, Qt::black); // the colour it shows already, from its parent
    platform::setForeColor(box, QColor(255, 0, 0));
    platform::setForeColor(box, QColor(255, 0, 0));

    platform::setForeColor(&parent, Qt::green);
    EXPECT_EQ(platform::foreColor(label), QColor(Qt::black));
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(255, 0, 0));
    box->setEnabled(false);
    EXPECT_EQ(box->palette().color(QPalette::Disabled, QPalette::Text), QColor(255, 0, 0));
}
