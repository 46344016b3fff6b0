#pragma once

#include "platform/Form.h"

namespace platform {

// The title-bar buttons of a window of that border: a close box and system menu when it has a
// control box, a minimise box when sizable, never a maximise box.
Qt::WindowFlags windowFlagsFor(BorderStyle border, bool controlBox = true);

} // namespace platform
