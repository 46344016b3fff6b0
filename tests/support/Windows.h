#pragma once

#include "platform/FormRegistry.h"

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

// A stand-in window registered under a name for as long as the guard lives: the name is forgotten
// when it ends, however the test ends, and the program's own window takes it back.
class ScopedFormRegistration
{
public:
    ScopedFormRegistration(const QString &name, platform::FormFactory factory);
    ~ScopedFormRegistration();
    ScopedFormRegistration(const ScopedFormRegistration &) = delete;
    ScopedFormRegistration &operator=(const ScopedFormRegistration &) = delete;

private:
    QString m_name;
};
