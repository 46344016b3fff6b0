#pragma once

#include "platform/MessageBox.h"

#include <QString>

#include <gtest/gtest.h>

class QWidget;

namespace hints {
class HintWindow;
}

// Hint windows opened by name as the program opens them, on a screen of 800 × 600 pixels, with
// message boxes recorded; every window is closed after the test.
class HintWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the hint window of that name as a lesson or hint window does; the loaded window.
    static hints::HintWindow *open(const QString &name);
    static hints::HintWindow *loaded(const QString &name);
    // Closes it as the user does, and lets it go.
    static void close(hints::HintWindow *window);
    // Clicks the control of the window that lies under a point of its inner area, given in
    // twips, as the user's click there would reach it; returns that control.
    static QWidget *clickAt(hints::HintWindow *window, int xTwips, int yTwips);
    static void click(hints::HintWindow *window, const QString &buttonName);

    platform::MessageBox::Recorder m_boxes;
};
