#pragma once

#include "platform/MessageBox.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <ostream>
#include <string>
#include <vector>

// Readable failures for Qt texts.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// The run-wide clock put at a moment of the test's choosing, and moved on by hand.
class TestClock
{
public:
    explicit TestClock(const QDateTime &start);
    ~TestClock();
    TestClock(const TestClock &) = delete;
    TestClock &operator=(const TestClock &) = delete;

    void advanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }
    const QDateTime &now() const { return m_now; }

private:
    QDateTime m_now;
};

// Every box that was asked for, one line each: "title | icon | buttons | text".
std::vector<std::string> boxLines(const platform::MessageBox::Recorder &boxes);
std::string boxLine(const QString &text, const QString &title, platform::MsgIcon icon,
                    platform::MsgButtons buttons = platform::MsgButtons::Ok);
// The plain error box of an engine error or a failure text.
std::string errorLine(const QString &text);

// The boxes of the program, as the lines above give them.
std::string gradeFileMissingLine();

// The loaded top-level window of that name, or null.
QWidget *loadedWindow(const QString &name);
// A control of a window, found by name (fails the test when absent).
template <typename T>
T *control(QWidget *window, const QString &name)
{
    return window ? window->findChild<T *>(name) : nullptr;
}
// Clicks the button of that name on the window.
void clickButton(QWidget *window, const QString &name);

// Deletes every window left open by a test, without running any unload, so that the next test
// starts with none.
void discardWindows();

// Runs SQL on a database file directly, beside the engine (fixtures that the program cannot make).
void runSql(const QString &path, const QString &sql);
