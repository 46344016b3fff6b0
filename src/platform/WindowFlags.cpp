#include "platform/WindowFlags.h"

#include <QDialog>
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

} // namespace platform
