#pragma once

#include <functional>
#include <utility>

namespace platform {

// Shows the failure being handled (call it inside a catch block) in the plain error box: an
// engine error with its own text, any other failure with a sentence of the program's own.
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
