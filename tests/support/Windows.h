#pragma once

#include <QString>
#include <QWidget>

// The loaded top-level window of that name, or null.
QWidget *loadedWindow(const QString &name);
// A control of a window, found by name; null when absent.
template <typename T>
T *control(QWidget *window, const QString &name)
{
    return window ? window->findChild<T *>(name) : nullptr;
}
// Clicks the button of that name on the window (fails the test when absent).
void clickButton(QWidget *window, const QString &name);

// Deletes every window left open by a test, without running any unload (so that no closing
// shows another window or ends the program), so that the next test starts with none.
void discardWindows();
