#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGui/qwindowdefs.h>

#include <sys/types.h>

// A desktop of the test's own: a virtual X server on a free display and a window manager
// (openbox) on it, started as child processes before the application is made and stopped when
// the session ends. The window manager decorates, places and activates the windows as on a
// user's desktop.
class DesktopSession
{
public:
    DesktopSession() = default;
    ~DesktopSession();
    DesktopSession(const DesktopSession &) = delete;
    DesktopSession &operator=(const DesktopSession &) = delete;

    // Starts both and waits until the window manager runs; false, with `error` set, when
    // either cannot start.
    bool start(const QString &screenSize, QString *error);
    QByteArray display() const { return m_display; }

private:
    pid_t m_server = 0;
    pid_t m_windowManager = 0;
    QByteArray m_display;
};

// What the window manager says, read with xprop once the application runs on the display.
namespace wm {

// The window the window manager holds active (_NET_ACTIVE_WINDOW); 0 for none.
WId activeWindow();
// The actions the window manager allows on a window (_NET_WM_ALLOWED_ACTIONS), short names:
// "MAXIMIZE_HORZ", "RESIZE", "MINIMIZE" ...
QStringList allowedActions(WId window);
// The least size the window asks for (WM_NORMAL_HINTS); empty when it asks for none.
QSize minimumSize(WId window);
// The window's size as the X server holds it (xwininfo), whatever the program believes.
QSize serverSize(WId window);

} // namespace wm
