#pragma once

#include <QString>

class QPageLayout;

namespace platform {

// Hands a whole print job, written into a file by the printer's own engine, to a printer of the
// system through CUPS, on the paper of the layout. False when it could not be handed over.
bool submitPrintJob(const QString &printerName, const QString &jobFile, const QString &title,
                    const QPageLayout &layout);

} // namespace platform
