#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace platform {

// A failure that the program words itself, in a sentence the user can act on (a question table
// too short to draw from): the plain error box shows exactly that sentence.
class Failure : public std::exception
{
public:
    explicit Failure(QString text) : m_text(std::move(text)), m_utf8(m_text.toStdString()) {}

    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_text;
    std::string m_utf8;
};

// Shows the failure being handled (call it inside a catch block) in the plain error box: an
// engine error and a Failure with their own texts, any other failure with a sentence of the
// program's own.
void showCurrentFailure();

// Runs a window's event handler. A failure of any kind is shown in the plain error box and the
// window goes on, usable, with what the handler had done before the failure.
void runGuarded(const std::function<void()> &handler);

// The handler wrapped for a signal connection; the signal's arguments are dropped.
template <typename Handler>
auto guarded(Handler handler)
{
    return [handler = std::move(handler)](auto &&...) { runGuarded(handler); };
}

} // namespace platform
