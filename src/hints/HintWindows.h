#pragma once

#include <QString>

namespace hints {

// Shows the hint window of that name without waiting for it: an open one comes to the front
// where the user left it; a closed one opens afresh. Nothing happens for a name with no window.
void showHintWindow(const QString &name);

} // namespace hints
