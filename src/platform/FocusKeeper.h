#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// Gives the active window back after a message box or an owned window has closed. Made before
// the box or window shows, it notes the window that owns it (by default the active window) and
// that window's focus; when it ends, that window is active again with the focus where it was.
// Without it a window manager may leave no window active, so that the keyboard reaches nothing
// until the user clicks a window.
class FocusKeeper
{
public:
    FocusKeeper();
    explicit FocusKeeper(QWidget *owner);
    ~FocusKeeper();
    FocusKeeper(const FocusKeeper &) = delete;
    FocusKeeper &operator=(const FocusKeeper &) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};

} // namespace platform
