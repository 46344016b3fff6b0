#pragma once

namespace shell {

// Shows the main window FrmMain modeless (a lesson window does this when it closes).
void showMainWindow();

} // namespace shell
