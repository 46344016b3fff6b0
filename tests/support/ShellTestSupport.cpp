/*
 * Support for shell tests. TestClock points the program clock at a moment held by the test.
 * boxLine and boxLines turn message-box requests into "title | icon | buttons | text" strings that
 * a test can compare. The window helpers find and click named controls and delete leftover
 * top-level windows. runSql changes a database file directly through SQLite. Only the clock helper
 * touches shared program state: it installs a source on construction and clears it on destruction.
 */
#include "support/ShellTestSupport.h"

#include "platform/Clock.h"
#include "platform/LoadedForms.h"
#include "platform/ProgramInfo.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>

#include <sqlite3.h>

#include <gtest/gtest.h>

TestClock::TestClock(const QDateTime &start) : m_now(start)
{
    // The lambda captures `this`, so every clock read returns m_now as it is at that moment.
    // advanceMs therefore moves the program's time without installing the source again. The object
    // must outlive every read.
    platform::Clock::setSourceForTesting([this] { return m_now; });
}

TestClock::~TestClock()
{
    // Passing nullptr removes the test source; what the clock reads after that is up to
    // platform::Clock.
    platform::Clock::setSourceForTesting(nullptr);
}

namespace {

const char *iconName(platform::MsgIcon icon)
{
    switch (icon) {
    case platform::MsgIcon::Information:
        return "information";
    case platform::MsgIcon::Exclamation:
        return "exclamation";
    case platform::MsgIcon::Question:
        return "question";
    case platform::MsgIcon::Critical:
        return "critical";
    case platform::MsgIcon::None:
        break;
    }
    // None, and any value with no case of its own, falls out of the switch to "no icon".
    return "no icon";
}

const char *buttonsName(platform::MsgButtons buttons)
{
    switch (buttons) {
    case platform::MsgButtons::OkCancel:
        return "OK/Cancel";
    case platform::MsgButtons::YesNo:
        return "Yes/No";
    case platform::MsgButtons::YesNoCancel:
        return "Yes/No/Cancel";
    case platform::MsgButtons::Ok:
        break;
    }
    // Ok, and any value with no case of its own, gives "OK", which is the default button set of
    // boxLine.
    return "OK";
}

} // namespace

std::string boxLine(const QString &text, const QString &title, platform::MsgIcon icon, platform::MsgButtons buttons)
{
    // The title comes first and the text last. For example, title "T", Exclamation, Ok and text
    // "x" give "T | exclamation | OK | x"; a "\r\n" in the text stays as it is.
    return QStringLiteral("%1 | %2 | %3 | %4")
        .arg(title, QString::fromLatin1(iconName(icon)), QString::fromLatin1(buttonsName(buttons)), text)
        .toStdString();
}

std::vector<std::string> boxLines(const platform::MessageBox::Recorder &boxes)
{
    std::vector<std::string> lines;
    // One line per request, in the order the recorder keeps them.
    for (const platform::MessageRequest &request : boxes.requests())
        lines.push_back(boxLine(request.text, request.title, request.icon, request.buttons));
    return lines;
}

std::string errorLine(const QString &text)
{
    // An error box is expected to carry the program title, no icon and the default OK buttons.
    return boxLine(text, platform::programTitle(), platform::MsgIcon::None);
}

std::string gradeFileMissingLine()
{
    return boxLine(QStringLiteral("成績ファイルが見つかりません。\r\n初期設定をして下さい！"), QStringLiteral("エラーメッセージ"),
                   platform::MsgIcon::Exclamation);
}

QWidget *loadedWindow(const QString &name)
{
    return platform::loadedForm(name);
}

void clickButton(QWidget *window, const QString &name)
{
    auto *button = control<QPushButton>(window, name);
    // ASSERT_NE returns from this void function on failure, so the click is skipped and the test
    // is marked failed.
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
}

void discardWindows()
{
    // The windows are held through QPointer so that one deleted by an earlier window's destructor
    // reads as null, and deleting null does nothing.
    QVector<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Top-level widgets that still have a parent are left alone; they go when their parent is
        // deleted.
        if (!window->parentWidget())
            windows.append(window);
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
    // Runs the deleteLater requests made during those destructors, so no window survives into the
    // next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void runSql(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    // The file is opened without SQLITE_OPEN_CREATE, so a missing file fails the assertion instead
    // of creating an empty database.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char *error = nullptr;
    const int result = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it; when the SQL succeeds, error stays
    // null and the message is empty.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    // The result is asserted only after the close, so the connection is released even when the SQL
    // failed.
    ASSERT_EQ(result, SQLITE_OK) << message;
}
