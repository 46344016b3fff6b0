#include "platform/FocusKeeper.h"

#include <QApplication>

namespace platform {

FocusKeeper::FocusKeeper() : FocusKeeper(QApplication::activeWindow())
{
}

FocusKeeper::FocusKeeper(QWidget *owner)
    : m_window(owner ? owner->window() : nullptr), m_focus(m_window ? m_window->focusWidget() : nullptr)
{
}

FocusKeeper::~FocusKeeper()
{
    // A window that closed or hid meanwhile (the program ending, a lesson going back to the
    // main window) is left alone: whatever showed instead keeps the focus.
    if (!m_window || !m_window->isVisible())
        return;
    // Another modal window opened meanwhile keeps the keyboard.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != m_window)
        return;
    m_window->raise();
    m_window->activateWindow();
    if (m_focus && m_focus->window() == m_window && m_focus->isVisible() && m_focus->isEnabled())
        m_focus->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace platform
