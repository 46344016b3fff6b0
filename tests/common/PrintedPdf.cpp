/*
 * Reads a printed PDF back through poppler's command-line tools: pdfinfo for the page count,
 * pdftotext for a page's laid-out lines and, with -bbox, its words and page width, and pdftoppm
 * for a grayscale image that is scanned for long dark rows. Every tool runs through run, so a tool
 * that exits nonzero marks the test failed while its output is still used. Each query starts its
 * own tool run, and nothing is kept between calls.
 */
#include "PrintedPdf.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    // The failure is recorded but not fatal, so callers go on with whatever the tool wrote,
    // possibly nothing.
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QImage rendered(const QString &pdf, int page, int dpi)
{
    // The temporary folder and the PNG in it are removed when dir goes out of scope, after the
    // image has been loaded.
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("page"));
    // With -f and -l equal, only that page is rendered; -singlefile names the output root plus
    // ".png" with no page suffix, which the load below relies on.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                     QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-f"),
                                     QString::number(page), QStringLiteral("-l"), QString::number(page),
                                     QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, root});
    return QImage(root + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

PrintedPdf::PrintedPdf(const QString &path) : m_path(path) {}

bool PrintedPdf::exists() const
{
    return QFileInfo::exists(m_path);
}

int PrintedPdf::pageCount() const
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {m_path}));
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
    // Output without a "Pages:" line, as when pdfinfo fails, gives -1.
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QStringList PrintedPdf::pageLines(int page) const
{
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"),
                                               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                                QStringLiteral("-l"), QString::number(page), m_path,
                                                QStringLiteral("-")}));
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // With -layout, columns are padded with blanks; simplified trims them and makes each run
        // one blank, so "1   1   40" becomes "1 1 40".
        line = line.simplified();
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

namespace {

// The page's part of what pdftotext -bbox writes.
QString boxedText(const QString &pdf, int page)
{
    return QString::fromUtf8(run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                  QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")}));
}

} // namespace

QVector<PrintedWord> PrintedPdf::pageWords(int page) const
{
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QVector<PrintedWord> words;
    // Captures 1 to 4 are the box's corners and 5 the word's text, taken as pdftotext wrote it.
    for (const QRegularExpressionMatch &found : word.globalMatch(boxedText(m_path, page))) {
        const QPointF topLeft(found.captured(1).toDouble(), found.captured(2).toDouble());
        const QPointF bottomRight(found.captured(3).toDouble(), found.captured(4).toDouble());
        words.append({found.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

double PrintedPdf::pageWidth(int page) const
{
    static const QRegularExpression size(QStringLiteral("<page width=\"([0-9.]+)\""));
    // When nothing matches, the capture is empty and the width reads 0.
    return size.match(boxedText(m_path, page)).captured(1).toDouble();
}

namespace {

// The first and last row of each horizontal rule of the page: rows crossed by a dark line longer
// than half the page width.
QVector<QPair<int, int>> ruleRows(const QImage &image)
{
    QVector<QPair<int, int>> rules;
    bool inRule = false;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        int run = 0;
        int longest = 0;
        for (int x = 0; x < image.width(); ++x) {
            // A pixel below 128 counts as dark; a light pixel restarts the run.
            run = row[x] < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        const bool crossed = longest > image.width() / 2;
        // Adjacent crossed rows merge: rows 100 and 101 give one rule {100, 101}, and a light row
        // between them would give two.
        if (crossed && !inRule)
            rules.append({y, y});
        if (crossed)
            rules.last().second = y;
        inRule = crossed;
    }
    return rules;
}

} // namespace

int PrintedPdf::ruleCount(int page) const
{
    // Counting needs only coarse pixels, so the page is rendered at 72 dpi.
    return int(ruleRows(rendered(m_path, page, 72)).size());
}

int PrintedPdf::rulesTouchingText(int page) const
{
    const QImage image = rendered(m_path, page, 150);
    int through = 0;
    for (const auto &[top, bottom] : ruleRows(image)) {
        // A rule on the image's first or last row has no row on one side to check, so it is
        // skipped and never counted.
        if (top == 0 || bottom + 1 >= image.height())
            continue;
        const uchar *above = image.constScanLine(top - 1);
        const uchar *below = image.constScanLine(bottom + 1);
        for (int x = 0; x < image.width(); ++x) {
            // One dark pixel above or below is enough; the break counts each rule at most once.
            if (above[x] < 128 || below[x] < 128) {
                ++through;
                break;
            }
        }
    }
    return through;
}

void PrintedPdf::savePng(int page, const QString &pngPath, int dpi) const
{
    rendered(m_path, page, dpi).save(pngPath);
}
