#include "shell/MainWindowOpening.h"

void ShowMainWindow()
{
    // The main window comes with the course shell.
}
