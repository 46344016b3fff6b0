#pragma once

#include "engine/EngineError.h"
#include "platform/MessageBox.h"

#include <exception>

namespace platform {

// Runs the steps of a window event. A failure ends the steps and is shown with its own text in
// the plain error box; the window stays as it was and usable.
template <typename Action>
void reportingFailures(Action action)
{
    try {
        action();
    } catch (const engine::EngineError &error) {
        MessageBox::showError(error);
    } catch (const std::exception &error) {
        MessageBox::showError(QString::fromUtf8(error.what()));
    }
}

} // namespace platform
