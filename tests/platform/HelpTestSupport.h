#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <functional>

namespace helptest {

// The help collections go to a cache folder of the test run's own, so that no run leaves
// anything behind in the user's cache.
inline void useOwnCacheFolder()
{
    static QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
}

// The help engine reads its contents and index in the background.
inline bool waitUntil(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 10000);
}

inline QWidget *helpWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("HelpWindow"))
            return widget;
    return nullptr;
}

} // namespace helptest
