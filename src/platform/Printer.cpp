#include "platform/Printer.h"

#include "platform/FontMap.h"
#include "platform/PrinterError.h"
#include "platform/PrinterPaperSize.h"
#include "platform/PrintJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QTemporaryFile>

#include <algorithm>

namespace platform {

namespace {

// One character cell: 120 twips across, 240 twips down; 1440 twips to the inch.
constexpr double kCellsPerInchAcross = 1440.0 / 120.0;
constexpr double kCellsPerInchDown = 1440.0 / 240.0;

// How many measured texts are kept at most.
constexpr qsizetype kMeasuredTextsKept = 4096;

// The face documents print in; only its size is ever set.
const char *const kPrinterFace = "ＭＳ 明朝";

// A PDF file ends with its end-of-file mark; one cut short by a full disk does not.
bool isWholePdf(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    const qint64 tail = std::min<qint64>(file.size(), 64);
    file.seek(file.size() - tail);
    return file.read(tail).contains("%%EOF");
}

} // namespace

Printer &Printer::instance()
{
    static Printer printer;
    return printer;
}

Printer::Printer() : m_printer(QPrinter::HighResolution)
{
    m_font = FontMap::font(QString::fromUtf8(kPrinterFace), 12);
}

Printer::~Printer() = default;

void Printer::printToPdfFile(const QString &path)
{
    forgetMeasures();
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setOutputFileName(path);
}

void Printer::printToPrinter(const QString &printerName)
{
    forgetMeasures();
    m_printer.setOutputFileName(QString());
    m_printer.setOutputFormat(QPrinter::NativeFormat);
    if (!printerName.isEmpty())
        m_printer.setPrinterName(printerName);
}

QString Printer::pdfFile() const
{
    return m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName() : QString();
}

QString Printer::printerName() const
{
    return m_printer.printerName();
}

int Printer::paperSizeCode() const
{
    return PrinterPaperSize::codeOf(m_printer.pageLayout().pageSize().id());
}

QString Printer::paperName() const
{
    return m_printer.pageLayout().pageSize().name();
}

bool Printer::setPaperSizeCode(int code)
{
    QPageSize::PageSizeId id;
    if (!PrinterPaperSize::pageSizeOf(code, id))
        return false;
    forgetMeasures();
    return m_printer.setPageSize(QPageSize(id));
}

void Printer::setFontSize(double points)
{
    m_font.setPointSizeF(points);
    forgetMeasures();
    if (m_painter)
        m_painter->setFont(m_font);
}

Printer::Measures &Printer::measures() const
{
    if (!m_measures) {
        auto *device = const_cast<QPrinter *>(&m_printer);
        const QFontMetricsF metrics(m_font, device);
        const double across = m_printer.logicalDpiX() / kCellsPerInchAcross;
        const double down = m_printer.logicalDpiY() / kCellsPerInchDown;
        m_measures = Measures{metrics, across, down, metrics.averageCharWidth() / across, {}};
    }
    return *m_measures;
}

double Printer::textWidth(const QString &text) const
{
    Measures &measured = measures();
    auto known = measured.widths.constFind(text);
    if (known == measured.widths.constEnd()) {
        // The texts that come again (numbers, headings, dates) are soon measured again; a long
        // list's many names are not kept.
        if (measured.widths.size() >= kMeasuredTextsKept)
            measured.widths.clear();
        known = measured.widths.insert(text, measured.metrics.horizontalAdvance(text) / measured.dotsPerCellAcross);
    }
    return *known;
}

double Printer::textHeight(const QString &text) const
{
    Q_UNUSED(text); // every line of a font is equally high
    const Measures &measured = measures();
    return measured.metrics.lineSpacing() / measured.dotsPerCellDown;
}

double Printer::columnWidth() const
{
    return measures().columnWidth;
}

QPointF Printer::devicePoint(double x, double y) const
{
    const Measures &measured = measures();
    return QPointF(x * measured.dotsPerCellAcross, y * measured.dotsPerCellDown);
}

QPainter &Printer::painter()
{
    if (!m_painter) {
        // A document for a printer of the system is written whole into a job file first, and
        // handed to the printer when it ends: one stopped part-way reaches no printer.
        if (m_printer.outputFormat() == QPrinter::NativeFormat) {
            QTemporaryFile job(QDir::tempPath() + QStringLiteral("/poldena-print-XXXXXX.job"));
            job.setAutoRemove(false);
            if (!job.open())
                throw PrinterError();
            m_jobFile = job.fileName();
            job.close();
            m_printer.setOutputFileName(m_jobFile);
        }
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(&m_printer)) {
            forgetJobFile();
            throw PrinterError();
        }
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setFont(m_font);
        m_painter = std::move(painter);
        m_lines.clear();
        m_page = 1;
    }
    return *m_painter;
}

double Printer::columnLeft(int column) const
{
    return (column - 1) * columnWidth();
}

void Printer::tab(int column)
{
    const double x = columnLeft(column);
    if (m_x > x + 1e-9)
        endLine();
    m_x = x;
}

void Printer::print(const QString &text)
{
    QPainter &p = painter();
    const QPointF topLeft = devicePoint(m_x, m_y);
    p.drawText(QPointF(topLeft.x(), topLeft.y() + measures().metrics.ascent()), text);
    m_x += textWidth(text);
}

void Printer::printNumber(long long number)
{
    const QString digits = QString::number(number < 0 ? -number : number);
    print((number < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' '));
}

void Printer::endLine()
{
    m_x = 0;
    m_y += textHeight(QString());
}

void Printer::drawLine(double x1, double y1, double x2, double y2)
{
    QPainter &p = painter();
    // Set only when it changes: each setting is written into the page again.
    const QPen pen(Qt::black, m_lineWidth, Qt::SolidLine, Qt::FlatCap);
    if (p.pen() != pen)
        p.setPen(pen);
    p.drawLine(devicePoint(x1, y1), devicePoint(x2, y2));
    m_lines.append({m_page, QLineF(x1, y1, x2, y2)});
    m_x = x2;
    m_y = y2;
}

void Printer::newPage()
{
    painter();
    if (!m_printer.newPage()) {
        abandonDocument();
        throw PrinterError();
    }
    ++m_page;
    m_x = 0;
    m_y = 0;
}

void Printer::endDocument()
{
    bool ended = true;
    if (m_painter) {
        ended = m_painter->end();
        m_painter.reset();
        // A PDF file that could not be written whole (a full disk, a vanished folder) is a failure,
        // not a printed list, and what was written of it goes.
        const QString file = m_printer.outputFileName();
        if (!m_jobFile.isEmpty()) {
            ended = ended
                    && submitPrintJob(m_printer.printerName(), m_jobFile, m_printer.docName(), m_printer.pageLayout());
            forgetJobFile();
        } else if (m_printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
            ended = ended && isWholePdf(file);
            if (!ended && QFileInfo(file).isFile())
                QFile::remove(file);
        }
    }
    m_page = 1;
    m_x = 0;
    m_y = 0;
    if (m_measures)
        m_measures->widths.clear(); // a document's texts are not the next one's
    if (!ended)
        throw PrinterError();
}

void Printer::forgetJobFile()
{
    if (m_jobFile.isEmpty())
        return;
    QFile::remove(m_jobFile);
    m_jobFile.clear();
    m_printer.setOutputFileName(QString());
}

void Printer::cancelDocument()
{
    const bool begun = m_painter != nullptr;
    const QString file = pdfFile();
    abandonDocument();
    if (begun && !file.isEmpty())
        QFile::remove(file);
    m_x = 0;
    m_y = 0;
    if (m_measures)
        m_measures->widths.clear();
}

void Printer::abandonDocument()
{
    m_printer.abort();
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
    forgetJobFile();
    m_page = 1;
}

} // namespace platform
