#include "platform/PrintJob.h"

#include <QFile>
#include <QLibrary>
#include <QPageLayout>

#include <vector>

namespace platform {

namespace {

// CUPS's own option record and job call, taken from the CUPS library that Qt's printing uses.
struct CupsOption
{
    char *name;
    char *value;
};
using PrintFile = int (*)(const char *printer, const char *file, const char *title, int optionCount,
                          CupsOption *options);

} // namespace

bool submitPrintJob(const QString &printerName, const QString &jobFile, const QString &title,
                    const QPageLayout &layout)
{
    QLibrary cups(QStringLiteral("cups"), 2);
    const auto printFile = reinterpret_cast<PrintFile>(cups.resolve("cupsPrintFile"));
    if (!printFile)
        return false;
    // The printer's own name, without the instance after a slash.
    const QByteArray printer = printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    QByteArray media = layout.pageSize().key().toLocal8Bit();
    QByteArray mediaName("media");
    QByteArray landscapeName("landscape");
    QByteArray empty;
    std::vector<CupsOption> options{{mediaName.data(), media.data()}};
    if (layout.orientation() == QPageLayout::Landscape)
        options.push_back({landscapeName.data(), empty.data()});
    return printFile(printer.constData(), QFile::encodeName(jobFile).constData(), title.toLocal8Bit().constData(),
                     int(options.size()), options.data())
           > 0;
}

} // namespace platform
