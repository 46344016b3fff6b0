#include "shell/MainWindowOpening.h"

#include "lessons/MainWindowReturn.h"
#include "shell/FrmMain.h"

#include <QPointer>

void ShowMainWindow()
{
    // The lesson windows it opens come back here when they close.
    SetMainWindowReturn(&ShowMainWindow);
    // One main window at a time; once closed it is gone, and the next one starts afresh.
    static QPointer<FrmMain> window;
    if (!window || window->isUnloaded())
        window = new FrmMain;
    window->show();
    window->raise();
    window->activateWindow();
}
