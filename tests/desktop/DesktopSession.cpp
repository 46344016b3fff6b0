/*
 * Starts an Xvfb server and openbox as child processes, and reads window facts from the output of
 * the X tools xprop and xwininfo. start reads the display number that Xvfb writes down a pipe and
 * sets DISPLAY, so every later child and QProcess uses that display. It then waits for the window
 * manager to run. The destructor stops the window manager before the server. The wm functions
 * parse the tools' printed text with regular expressions and give 0 or an empty value when the
 * text they look for is absent.
 */
#include "DesktopSession.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSize>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts a program with its arguments; the child writes to `keepFd` only, if given.
pid_t spawn(const std::vector<std::string> &command, int keepFd = -1)
{
    // The parent gets the child's id back, or -1 when fork fails, and returns it as is.
    const pid_t child = fork();
    if (child != 0)
        return child;
    // Descriptors 3 to 255 inherited from the test are closed, except keepFd, so the child keeps
    // only its standard input, output and error.
    for (int fd = 3; fd < 256; ++fd) {
        if (fd != keepFd)
            close(fd);
    }
    std::vector<char *> argv;
    for (const std::string &word : command)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);
    // execvp searches PATH; when it fails, _exit(127) ends the child without running the parent's
    // exit handlers.
    execvp(argv[0], argv.data());
    _exit(127);
}

void stop(pid_t &child)
{
    // A child that never started (0) or failed to fork (-1) has nothing to stop.
    if (child <= 0)
        return;
    kill(child, SIGTERM);
    // The child gets up to 50 polls 100 ms apart, about 5 seconds, to end after SIGTERM, and then
    // gets SIGKILL and a blocking wait.
    for (int tries = 0; tries < 50; ++tries) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            child = 0;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Setting the child to 0 makes a second stop of the same child do nothing.
    child = 0;
}

bool exited(pid_t child)
{
    // A child that has ended is also reaped here.
    return waitpid(child, nullptr, WNOHANG) == child;
}

// A tool's answer, run on the session's display (the DISPLAY variable).
QString answerOf(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // The wait lasts at most 5 seconds; a slower tool gives only what it has printed by then.
    process.waitForFinished(5000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString xprop(const QStringList &arguments)
{
    return answerOf(QStringLiteral("xprop"), arguments);
}

bool windowManagerRuns()
{
    // xprop prints "window id" only when the root window holds _NET_SUPPORTING_WM_CHECK, which the
    // window manager sets once it runs.
    return xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains(QStringLiteral("window id"));
}

} // namespace

DesktopSession::~DesktopSession()
{
    stop(m_windowManager);
    stop(m_server);
}

bool DesktopSession::start(const QString &screenSize, QString *error)
{
    // The server picks a free display itself and writes its number down this pipe once ready.
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        *error = QStringLiteral("no pipe");
        return false;
    }
    // A screen size of "800x600" becomes "800x600x24", a 24-bit depth; keepFd leaves the pipe's
    // write end open in Xvfb.
    m_server = spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                      screenSize.toStdString() + "x24", "-nolisten", "tcp"},
                     pipeFds[1]);
    // With the parent's write end closed, an Xvfb that exits without writing gives end of file,
    // and the read ends at once instead of waiting for the poll timeout.
    close(pipeFds[1]);
    QByteArray number;
    pollfd reading{pipeFds[0], POLLIN, 0};
    // Bytes are read one at a time until a newline, each wait taking at most 20 seconds; a timeout
    // or an error ends the loop with what has been read.
    while (!number.endsWith('\n') && poll(&reading, 1, 20000) > 0) {
        char c;
        if (read(pipeFds[0], &c, 1) != 1)
            break;
        number.append(c);
    }
    close(pipeFds[0]);
    if (number.trimmed().isEmpty()) {
        *error = QStringLiteral("Xvfb did not start (is the xvfb package installed?)");
        return false;
    }
    // For example, "99\n" gives the display ":99".
    m_display = ':' + number.trimmed();
    qputenv("DISPLAY", m_display);

    m_windowManager = spawn({"openbox", "--sm-disable"});
    // Up to 100 tries 100 ms apart, about 10 seconds; an openbox that exits meanwhile ends the
    // wait at once.
    for (int tries = 0; tries < 100 && !windowManagerRuns(); ++tries) {
        if (exited(m_windowManager)) {
            m_windowManager = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // On failure the server is left running until the destructor stops it.
    if (!m_windowManager || !windowManagerRuns()) {
        *error = QStringLiteral("openbox did not start on %1 (are the openbox and x11-utils packages installed?)")
                     .arg(QString::fromLatin1(m_display));
        return false;
    }
    return true;
}

namespace wm {

WId activeWindow()
{
    // The id is read in base 16 from text such as "window id # 0x1a00007".
    static const QRegularExpression id(QStringLiteral("window id # (0x[0-9a-fA-F]+)"));
    const QRegularExpressionMatch match = id.match(xprop({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}));
    return match.hasMatch() ? WId(match.captured(1).toULongLong(nullptr, 16)) : 0;
}

QStringList allowedActions(WId window)
{
    const QString answer = xprop({QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    QStringList actions;
    static const QRegularExpression action(QStringLiteral("_NET_WM_ACTION_(\\w+)"));
    // Each atom's suffix is kept, so _NET_WM_ACTION_RESIZE gives "RESIZE".
    for (QRegularExpressionMatchIterator it = action.globalMatch(answer); it.hasNext();)
        actions.append(it.next().captured(1));
    return actions;
}

QSize minimumSize(WId window)
{
    static const QRegularExpression least(QStringLiteral("minimum size: (\\d+) by (\\d+)"));
    const QRegularExpressionMatch match =
        least.match(xprop({QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_NORMAL_HINTS")}));
    // "minimum size: 640 by 480" gives QSize(640, 480); without that line the QSize is invalid.
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

QSize serverSize(WId window)
{
    static const QRegularExpression width(QStringLiteral("Width: (\\d+)")), height(QStringLiteral("Height: (\\d+)"));
    const QString answer = answerOf(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const QRegularExpressionMatch w = width.match(answer), h = height.match(answer);
    // Only the first Width and Height lines of the answer are used.
    return w.hasMatch() && h.hasMatch() ? QSize(w.captured(1).toInt(), h.captured(1).toInt()) : QSize();
}

} // namespace wm
