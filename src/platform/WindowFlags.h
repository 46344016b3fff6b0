#pragma once

#include "platform/Form.h"

class QDialog;

namespace platform {

// The title-bar buttons of a window of that border: a close box and system menu when it has a
// control box, a minimise box when sizable, never a maximise box.
Qt::WindowFlags windowFlagsFor(BorderStyle border, bool controlBox = true);

// A dialog laid out by its own layout made as the program's fixed dialogs are: the title-bar
// buttons of a fixed dialog border, and the size its layout gives it, which the user cannot
// change, so that no window manager offers to maximise or resize it. Called once its layout is set.
void makeFixedDialog(QDialog *dialog, bool controlBox = true);

// The least width of a window whose title bar shows `title` whole: the title in a bold font of
// the window manager's size, beside the window's icon and its title-bar buttons.
int titleBarWidth(const QString &title);

} // namespace platform
