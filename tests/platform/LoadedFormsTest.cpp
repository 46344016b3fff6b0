// The registry of loaded windows: top-level windows found by name while they are loaded.
#include "platform/LoadedForms.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(LoadedForms, LoadedWindowsAreFoundByNameUntilClosed)
{
    auto *hint = new QWidget;
    hint->setObjectName(QStringLiteral("FrmHint5"));
    EXPECT_TRUE(platform::IsFormLoaded(QStringLiteral("FrmHint5"))) << "loaded, never shown";
    hint->show();
    hint->hide();
    EXPECT_TRUE(platform::IsFormLoaded(QStringLiteral("FrmHint5"))) << "hidden, not closed";
    EXPECT_FALSE(platform::IsFormLoaded(QStringLiteral("FrmHint52")));
    delete hint;
    EXPECT_FALSE(platform::IsFormLoaded(QStringLiteral("FrmHint5")));
}
