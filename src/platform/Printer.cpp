#include "platform/Printer.h"

#include "platform/FontMap.h"
#include "platform/PrinterError.h"
#include "platform/PrinterPaperSize.h"
#include "platform/PrintJob.h"
#include "platform/PrintWorkFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>

#include <algorithm>

#include <cstdio>

namespace platform {

namespace {

// One character cell: 120 twips across, 240 twips down; 1440 twips to the inch.
constexpr double kCellsPerInchAcross = 1440.0 / 120.0;
constexpr double kCellsPerInchDown = 1440.0 / 240.0;

// How many measured texts are kept at most.
constexpr qsizetype kMeasuredTextsKept = 4096;

// The band at the top of a line that a rule may cross, in cells down.
constexpr double kRuleBand = 0.2;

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

Printer::Printer() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_font = FontMap::font(QString::fromUtf8(kPrinterFace), 12);
}

Printer::~Printer() = default;

void Printer::printToPdfFile(const QString &path)
{
    forgetMeasures();
    m_pdfFile = path;
    m_printer->setOutputFormat(QPrinter::PdfFormat);
}

void Printer::printToPrinter(const QString &printerName)
{
    forgetMeasures();
    m_pdfFile.clear();
    m_printer->setOutputFormat(QPrinter::NativeFormat);
    if (!printerName.isEmpty())
        m_printer->setPrinterName(printerName);
}

QString Printer::pdfFile() const
{
    return m_pdfFile;
}

QString Printer::printerName() const
{
    return m_printer->printerName();
}

int Printer::paperSizeCode() const
{
    return PrinterPaperSize::codeOf(m_printer->pageLayout().pageSize().id());
}

QString Printer::paperName() const
{
    return m_printer->pageLayout().pageSize().name();
}

bool Printer::setPaperSizeCode(int code)
{
    QPageSize::PageSizeId id;
    if (!PrinterPaperSize::pageSizeOf(code, id))
        return false;
    forgetMeasures();
    return m_printer->setPageSize(QPageSize(id));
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
        QPrinter *device = m_printer.get();
        const QFontMetricsF metrics(m_font, device);
        const double across = device->logicalDpiX() / kCellsPerInchAcross;
        const double down = device->logicalDpiY() / kCellsPerInchDown;
        // The characters' ink stands centred between the rule 0.2 cells above this line and the
        // one 0.2 cells above the next: it touches neither.
        const QRectF ink = metrics.tightBoundingRect(QStringLiteral("年組番氏名得点順位あ"));
        const double band = kRuleBand * down;
        const double baseline = -band + (metrics.lineSpacing() - ink.height()) / 2 - ink.top();
        m_measures = Measures{metrics, across, down, metrics.averageCharWidth() / across, baseline, {}};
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

double Printer::printableWidth() const
{
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width() / measures().dotsPerCellAcross;
}

void Printer::setPageScale(double scale)
{
    m_scale = scale;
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
    if (!m_painter)
        beginDocument();
    const QTransform scaled = QTransform::fromScale(m_scale, m_scale);
    if (m_painter->worldTransform() != scaled)
        m_painter->setWorldTransform(scaled);
    return *m_painter;
}

// A PDF file is written beside its place, on the same disk, so that it can take that place in
// one step; a document for a printer of the system goes into a job file in the temporary folder.
void Printer::beginDocument()
{
    PrintWorkFile::removeLeftovers(QDir::tempPath()); // job files of copies killed while printing
    QString output;
    if (!m_pdfFile.isEmpty()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        const QFileInfo target(m_pdfFile);
        if (target.exists() && !target.isFile()) {
            output = m_pdfFile; // a device or a pipe cannot be replaced: it is written as it is
        } else {
            // Through a link, the file it leads to is replaced, not the link.
            m_pdfPlace = target.exists() ? target.canonicalFilePath() : target.absoluteFilePath();
            const QFileInfo place(m_pdfPlace);
            m_workFile = output = PrintWorkFile::make(place.absolutePath(), place.fileName() + QLatin1Char('.'),
                                                      QStringLiteral(".part"));
        }
    } else if (m_printer->outputFormat() == QPrinter::NativeFormat) {
        m_workFile = output = PrintWorkFile::make(QDir::tempPath(), QString(), QStringLiteral(".job"));
    }
    // Nothing to write into: no folder for the file, or no printer of the system to print on.
    if (output.isEmpty()) {
        finishDocument();
        throw PrinterError();
    }
    m_printer->setOutputFileName(output);
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_printer.get())) {
        finishDocument();
        throw PrinterError();
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setFont(m_font);
    m_painter = std::move(painter);
    m_lines.clear();
    m_page = 1;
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
    p.drawText(QPointF(topLeft.x(), topLeft.y() + measures().baseline), text);
    m_x += textWidth(text);
}

QString Printer::numberText(long long number)
{
    const QString digits = QString::number(number < 0 ? -number : number);
    return (number < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}

void Printer::printNumber(long long number)
{
    print(numberText(number));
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
    const QPen pen(Qt::black, m_lineWidth / m_scale, Qt::SolidLine, Qt::FlatCap);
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
    if (!m_printer->newPage()) {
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
        ended = ended && handOnDocument();
    }
    finishDocument();
    if (!ended)
        throw PrinterError();
}

// Hands the whole document on: the job file to the printer of the system, the PDF file into its
// place. A PDF file that could not be written whole (a full disk, a vanished folder) is a
// failure, and the file of that name stays as it was.
bool Printer::handOnDocument()
{
    if (m_pdfFile.isEmpty())
        return submitPrintJob(m_printer->printerName(), m_workFile, m_printer->docName(), m_printer->pageLayout());
    if (m_workFile.isEmpty())
        return isWholePdf(m_pdfFile);
    return isWholePdf(m_workFile)
           && std::rename(QFile::encodeName(m_workFile).constData(), QFile::encodeName(m_pdfPlace).constData()) == 0;
}

void Printer::cancelDocument()
{
    abandonDocument();
}

void Printer::abandonDocument()
{
    if (m_painter) {
        m_printer->abort();
        m_painter->end();
        m_painter.reset();
    }
    finishDocument();
}

// After every document, printed or not: its work file goes, and a fresh device takes the
// settings for the next one.
void Printer::finishDocument()
{
    if (!m_workFile.isEmpty())
        QFile::remove(m_workFile);
    m_workFile.clear();
    m_pdfPlace.clear();
    renewDevice();
    m_scale = 1;
    m_page = 1;
    m_x = 0;
    m_y = 0;
}

void Printer::renewDevice()
{
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (m_pdfFile.isEmpty()) {
        fresh->setOutputFormat(QPrinter::NativeFormat);
        if (!m_printer->printerName().isEmpty())
            fresh->setPrinterName(m_printer->printerName());
    } else {
        fresh->setOutputFormat(QPrinter::PdfFormat);
    }
    fresh->setPageLayout(m_printer->pageLayout());
    fresh->setDocName(m_printer->docName());
    m_printer = std::move(fresh);
    forgetMeasures(); // a document's texts are not the next one's
}

} // namespace platform
