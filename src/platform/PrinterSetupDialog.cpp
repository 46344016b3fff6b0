#include "platform/PrinterSetupDialog.h"

#include "platform/Printer.h"

#include <QPrintDialog>

namespace platform {

bool PrinterSetupDialog::run(QWidget *parent)
{
    QPrintDialog dialog(&Printer::instance().device(), parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform
