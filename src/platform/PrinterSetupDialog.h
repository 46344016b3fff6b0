#pragma once

class QWidget;

namespace platform {

// The printer set-up: the system's print dialog on the run-wide printer. The printer, paper
// and output file chosen there hold for every later document; cancelling changes nothing.
class PrinterSetupDialog
{
public:
    // True when the user accepted the choices.
    static bool run(QWidget *parent);
};

} // namespace platform
