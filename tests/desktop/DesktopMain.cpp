// The main of the desktop tests: a virtual X server with a window manager of their own, and the
// application on it through the xcb platform, so that the window manager's decorations, focus
// and placing are what the tests see.
#include "DesktopSession.h"

#include "platform/Application.h"

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char **argv)
{
    DesktopSession desktop;
    QString error;
    if (!desktop.start(QStringLiteral("800x600"), &error)) {
        std::fprintf(stderr, "No desktop for the tests: %s\n", qPrintable(error));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        platform::Application app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
