#include "platform/Printer.h"

#include "engine/FileRights.h"
#include "engine/SystemErrorText.h"
#include "platform/FontMap.h"
#include "platform/PdfTarget.h"
#include "platform/PrinterError.h"
#include "platform/PrinterPaperSize.h"
#include "platform/PrintJob.h"
#include "platform/PrintWorkFile.h"
#include "platform/SameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <optional>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
bool isWholePdf(int fd)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || info.st_size == 0)
        return false;
    QByteArray tail(int(std::min<off_t>(info.st_size, 64)), '\0');
    return ::pread(fd, tail.data(), size_t(tail.size()), info.st_size - tail.size()) == tail.size()
           && tail.contains("%%EOF");
}

// Why a work file could not be written whole (the printer's engine does not say): the failure
// that writing more into it meets now, a full disk for one. What was written for asking goes again.
int writeFailureReason(int fd)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return errno;
    static const char kBlock[64 * 1024] = {};
    const ssize_t wrote = ::pwrite(fd, kBlock, sizeof kBlock, info.st_size);
    const int reason = wrote < 0 ? errno : wrote < ssize_t(sizeof kBlock) ? ENOSPC : EIO;
    [[maybe_unused]] const int cut = ::ftruncate(fd, info.st_size);
    return reason;
}

// Why the open file `fd` cannot be opened again for writing by its descriptor's name, as the
// printer's engine opens it; 0 when it can (the engine did not say what failed).
int reopeningError(int fd)
{
    const int again = ::open(QFile::encodeName(descriptorPath(fd)).constData(), O_WRONLY | O_CLOEXEC);
    if (again < 0)
        return errno;
    ::close(again);
    return 0;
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

double Printer::paperWidth() const
{
    return m_printer->pageLayout().fullRectPixels(m_printer->resolution()).width() / measures().dotsPerCellAcross;
}

double Printer::printableLeft() const
{
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).left() / measures().dotsPerCellAcross;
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
    try {
        if (!m_pdfFile.isEmpty()) {
            m_printer->setOutputFormat(QPrinter::PdfFormat);
            output = openPdfOutput();
        } else if (m_printer->outputFormat() == QPrinter::NativeFormat) {
            // The job file is for this user alone until the printer of the system has it.
            const PrintWorkFile::Made job = PrintWorkFile::make(QDir::tempPath(), QString(), QStringLiteral(".job"), 0600);
            m_workFile = output = job.path;
            m_outputFd = job.fd;
        }
        // Nothing to write into: no printer of the system to print on.
        if (output.isEmpty())
            throw PrinterError();
        m_printer->setOutputFileName(output);
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(m_printer.get())) {
            if (m_pdfFile.isEmpty())
                throw PrinterError();
            throw PrinterError::ofPdfFile(QStringLiteral("作成"), m_pdfFile, reopeningError(m_outputFd));
        }
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setFont(m_font);
        m_painter = std::move(painter);
    } catch (const PrinterError &) {
        finishDocument();
        throw;
    }
    m_lines.clear();
    m_page = 1;
}

QString Printer::targetRefusal() const
{
    return pdfTargetRefusal(m_pdfFile, m_protectedFiles);
}

// What the PDF file's document is written into: a new work file beside the file, which takes its
// place when the document is whole. Anything but an ordinary file under the name is refused
// before anything is opened for writing.
QString Printer::openPdfOutput()
{
    const QString refusal = targetRefusal();
    if (!refusal.isEmpty())
        throw PrinterError::refusingTarget(refusal);
    struct stat target = {};
    m_placeTaken = ::stat(QFile::encodeName(m_pdfFile).constData(), &target) == 0;
    if (!m_placeTaken && errno != ENOENT)
        throw PrinterError::ofPdfFile(QStringLiteral("作成"), m_pdfFile, errno);
    // Through a link, the file it leads to is replaced, not the link.
    const QFileInfo named(m_pdfFile);
    m_pdfPlace = m_placeTaken ? named.canonicalFilePath() : QString();
    if (m_pdfPlace.isEmpty()) {
        m_pdfPlace = named.absoluteFilePath();
        m_placeTaken = false;
    }
    const QFileInfo place(m_pdfPlace);
    // A new PDF file gets the rights any new file of the user gets; one that replaces a file
    // gets that file's rights when it takes its place.
    return writeIntoWorkFile(
        PrintWorkFile::make(place.absolutePath(), place.fileName() + QLatin1Char('.'), QStringLiteral(".part"), 0666),
        m_placeTaken);
}

// The document goes into the work file just made, by the name of its open descriptor; one that
// could not be made fails the print with its reason (beside a file to be replaced: the folder's).
QString Printer::writeIntoWorkFile(const PrintWorkFile::Made &work, bool replacing)
{
    if (work.fd < 0) {
        if (!replacing)
            throw PrinterError::ofPdfFile(QStringLiteral("作成"), m_pdfFile, work.error);
        throw PrinterError(PrinterError::ofPdfFile(QStringLiteral("置き換え"), m_pdfFile, 0).text()
                           + QStringLiteral("フォルダー '%1' にファイルを作成できません。（%2）")
                                 .arg(QFileInfo(m_pdfPlace).absolutePath(), engine::systemErrorText(work.error)));
    }
    m_workFile = work.path;
    m_outputFd = work.fd;
    return descriptorPath(m_outputFd);
}

// The PDF file could not be written whole, for the reason that writing into it meets now.
PrinterError Printer::writeFailure() const
{
    return PrinterError::ofPdfFile(QStringLiteral("書き込み"), m_pdfFile, writeFailureReason(m_outputFd));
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
        // The page before could not be written out: for a PDF file, the file's failure.
        const PrinterError failure = m_pdfFile.isEmpty() ? PrinterError() : writeFailure();
        abandonDocument();
        throw failure;
    }
    ++m_page;
    m_x = 0;
    m_y = 0;
}

void Printer::endDocument()
{
    std::optional<PrinterError> failure;
    if (m_painter) {
        const bool ended = m_painter->end();
        m_painter.reset();
        failure = handOnDocument(ended);
    }
    finishDocument();
    if (failure)
        throw *failure;
}

// Hands the whole document on: the job file to the printer of the system, the PDF file into its
// place. A PDF file that could not be written whole (a full disk, a vanished folder) is a
// failure, and the file of that name stays as it was.
std::optional<PrinterError> Printer::handOnDocument(bool ended)
{
    if (m_pdfFile.isEmpty()) {
        if (ended && submitPrintJob(m_printer->printerName(), m_workFile, m_printer->docName(), m_printer->pageLayout()))
            return std::nullopt;
        return PrinterError();
    }
    if (!ended || !isWholePdf(m_outputFd))
        return writeFailure();
    return placePdfFile();
}

// The finished work file takes the PDF file's name in one step. Whatever stands under the name by
// then gets the checks it got when the document began: it is exchanged with the work file, so
// that it is never lost, judged where it now stands, and put back when it is refused.
std::optional<PrinterError> Printer::placePdfFile()
{
    const QByteArray work = QFile::encodeName(m_workFile);
    const QByteArray place = QFile::encodeName(m_pdfPlace);
    // The work file's name still leads to the file written here, or it is not put in place.
    if (!nameLeadsTo(m_workFile, m_outputFd))
        return PrinterError::ofPdfFile(QStringLiteral("置き換え"), m_pdfFile, EBUSY);
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (!m_placeTaken) {
            if (::renameat2(AT_FDCWD, work.constData(), AT_FDCWD, place.constData(), RENAME_NOREPLACE) == 0) {
                m_workFile.clear(); // in its place now: not to be removed
                return std::nullopt;
            }
            if (errno != EEXIST)
                break;
            m_placeTaken = true; // something came under the name meanwhile
        }
        struct stat replaced = {};
        if (::lstat(place.constData(), &replaced) == 0 && S_ISREG(replaced.st_mode))
            engine::keepOwnerAndRights(m_outputFd, replaced);
        if (::renameat2(AT_FDCWD, work.constData(), AT_FDCWD, place.constData(), RENAME_EXCHANGE) == 0)
            return judgeFileTakenFrom(work, place);
        if (errno != ENOENT)
            break;
        m_placeTaken = false; // taken away meanwhile
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EEXIST && errno != ENOENT)
        return PrinterError::ofPdfFile(QStringLiteral("置き換え"), m_pdfFile, errno);
    // A file system that cannot exchange two names: what stands there is judged, then replaced.
    const QString refusal = standingPdfRefusal(m_pdfPlace, m_pdfFile, m_protectedFiles);
    if (!refusal.isEmpty())
        return PrinterError::refusingTarget(refusal);
    if (std::rename(work.constData(), place.constData()) != 0)
        return PrinterError::ofPdfFile(QStringLiteral("置き換え"), m_pdfFile, errno);
    m_workFile.clear();
    return std::nullopt;
}

// After the exchange: what stood under the PDF file's name now stands under the work file's. An
// earlier printout goes; anything else goes back under its name, and the document goes.
std::optional<PrinterError> Printer::judgeFileTakenFrom(const QByteArray &work, const QByteArray &place)
{
    const QString refusal = standingPdfRefusal(m_workFile, m_pdfFile, m_protectedFiles);
    if (refusal.isEmpty()) {
        struct stat earlier = {};
        if (::lstat(work.constData(), &earlier) == 0) {
            engine::keepOwnerAndRights(m_outputFd, earlier);
            ::unlink(work.constData());
        }
        m_workFile.clear(); // the document is in its place: not to be removed
        return std::nullopt;
    }
    // Back in one step while the name still leads to the document; given back when it was taken
    // away meanwhile.
    if (!nameLeadsTo(m_pdfPlace, m_outputFd)
        || ::renameat2(AT_FDCWD, work.constData(), AT_FDCWD, place.constData(), RENAME_EXCHANGE) != 0)
        ::renameat2(AT_FDCWD, work.constData(), AT_FDCWD, place.constData(), RENAME_NOREPLACE);
    return PrinterError::refusingTarget(refusal);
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
    // Only while its name leads to it: what was put back under that name is not the document's.
    if (!m_workFile.isEmpty() && (m_outputFd < 0 || nameLeadsTo(m_workFile, m_outputFd)))
        ::unlink(QFile::encodeName(m_workFile).constData());
    if (m_outputFd >= 0)
        ::close(m_outputFd);
    m_outputFd = -1;
    m_workFile.clear();
    m_pdfPlace.clear();
    m_placeTaken = false;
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
