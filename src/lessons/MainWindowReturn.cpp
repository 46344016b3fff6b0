/*
 * Keeps one callback in a function-local static and calls it on request. While it is empty,
 * ReturnToMainWindow does nothing.
 */
#include "lessons/MainWindowReturn.h"

namespace {

std::function<void()> &mainWindowReturn()
{
    static std::function<void()> showMainWindow;
    return showMainWindow;
}

} // namespace

void SetMainWindowReturn(std::function<void()> showMainWindow)
{
    mainWindowReturn() = std::move(showMainWindow);
}

void ReturnToMainWindow()
{
    if (const std::function<void()> &show = mainWindowReturn())
        show();
}
