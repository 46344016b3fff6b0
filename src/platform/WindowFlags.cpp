#include "platform/WindowFlags.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>
#include <QLayout>

namespace platform {

Qt::WindowFlags windowFlagsFor(BorderStyle border, bool controlBox)
{
    // Every framed window names its buttons itself, so that no window manager adds a maximise
    // button: a window of fixed size has none, and a sizable window may be minimised only.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (border) {
    case BorderStyle::None:
        return Qt::Window | Qt::FramelessWindowHint;
    case BorderStyle::FixedSingle:
    case BorderStyle::FixedDialog:
        break;
    case BorderStyle::Sizable:
        flags |= Qt::WindowMinimizeButtonHint;
        break;
    }
    if (controlBox)
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    return flags;
}

void makeFixedDialog(QDialog *dialog, bool controlBox)
{
    // Still a dialog to the window manager: it stays above its owner.
    dialog->setWindowFlags((windowFlagsFor(BorderStyle::FixedDialog, controlBox) & ~Qt::WindowType_Mask) | Qt::Dialog);
    // The layout sets the least and the largest size alike, whenever what it holds changes.
    if (QLayout *layout = dialog->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

int titleBarWidth(const QString &title)
{
    // Window managers set titles in a bold face near the program's own size, and place the
    // window's icon and up to three buttons (minimise, maximise, close) beside it, each about as
    // wide as the bar is high; the room for four such places and the bar's ends.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    const QFontMetrics metrics(font);
    const int bar = std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), metrics.height() + 8);
    return metrics.horizontalAdvance(title) + 4 * bar + 2 * metrics.height();
}

} // namespace platform
