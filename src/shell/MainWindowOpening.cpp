#include "shell/MainWindowOpening.h"

#include "shell/FrmMain.h"

#include <QPointer>

namespace shell {

void showMainWindow()
{
    // One main window at a time; once closed it is gone, and the next one starts afresh.
    static QPointer<FrmMain> window;
    if (!window || window->isUnloaded())
        window = new FrmMain(&showMainWindow); // a lesson it opens brings it back here
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace shell
