#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLineF>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/PrintWorkFile.h"
#include "platform/PrinterError.h"

#include <memory>
#include <optional>

class QPainter;

namespace platform {

// A rule drawn by a document, in character cells, on its page (the first page is 1).
struct PrintedLine
{
    int page;
    QLineF cells;
};

// The run-wide printer. What is set on it (printer, paper, PDF file) holds for every later
// document. A document begins with the first thing drawn and ends with endDocument().
//
// Places are in character cells: 1 across is 120 twips, 1 down 240 twips, measured from the
// top left of the printable area. Text is printed at a current position, as a line printer
// would: print() writes at it and moves it on, endLine() goes to the left edge of the next
// line, tab() moves to a print column (column 1 is the left edge, each as wide as the font's
// average character). A line's characters stand clear of the 0.2 cells at the top of the next
// line, where a rule may be drawn between the two. Failures to start a document or a page
// throw PrinterError.
//
// A document is written whole into a work file first and only then handed on: a PDF file takes
// the place of the file of that name in one step, with that file's rights (a new one with the
// rights of any new file of the user), a job file goes to the printer of the system. A PDF file
// is an ordinary file: whatever else stands under its name (a device, a pipe, a folder, a file
// that is not a PDF file, one the user keeps read-only, one of the protected files) is refused
// before anything is opened for writing, and again when the finished document takes the name
// (PrinterError::refusesTarget(), naming it; nothing is printed then). A PDF file that cannot be
// made or written fails with the system's reason. A document that fails or is stopped leaves an
// earlier PDF file as it was, and the printer ready for the next document.
class Printer
{
public:
    static Printer &instance();

    // Where documents go: a PDF file, or a printer of the system (empty name: its default).
    void printToPdfFile(const QString &path);
    void printToPrinter(const QString &printerName);
    // The PDF file documents go to; empty when they go to a printer of the system.
    QString pdfFile() const;
    // The printer of the system documents go to when there is no PDF file.
    QString printerName() const;
    // Files that no document ever replaces, under whatever name (the program's databases).
    void protectFiles(const QStringList &paths) { m_protectedFiles = paths; }
    // Why a document may not be printed into the PDF file now, as a sentence naming it; empty
    // when it may (or when documents go to a printer of the system).
    QString targetRefusal() const;
    int paperSizeCode() const;
    // The paper's name, as the user reads it ("A4", "JIS B5" ...).
    QString paperName() const;
    // False when the code names no paper size the printer knows.
    bool setPaperSizeCode(int code);

    void setFontSize(double points);
    // Thickness of lines, in printer dots.
    void setLineWidth(int dots) { m_lineWidth = dots; }
    double textWidth(const QString &text) const;
    double textHeight(const QString &text) const;
    // The width of the paper's printable area, in cells.
    double printableWidth() const;
    // The paper's whole width, and the margin left of its printable area, in cells.
    double paperWidth() const;
    double printableLeft() const;
    // Draws the document's pages smaller (below 1) about the top left of the printable area:
    // what is printed keeps its places in cells, and lines keep their thickness in dots. Holds
    // until the document ends.
    void setPageScale(double scale);

    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }

    // Moves to a print column; past it already, to that column of the next line.
    void tab(int column);
    // Where a print column begins, in cells from the left edge.
    double columnLeft(int column) const;
    void print(const QString &text);
    // A number takes a blank before it (the place of its sign) and one after it.
    void printNumber(long long number);
    // The text printNumber() prints.
    static QString numberText(long long number);
    void endLine();
    void drawLine(double x1, double y1, double x2, double y2);

    void newPage();
    // The page being printed, 1 on the first page of each document.
    int page() const { return m_page; }
    void endDocument();
    // Stops the document being printed: nothing of it is printed.
    void cancelDocument();

    // The rules of the document being printed, or of the last one ended.
    const QVector<PrintedLine> &drawnLines() const { return m_lines; }

private:
    Printer();
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    QPainter &painter();
    void beginDocument();
    QString openPdfOutput();
    QString writeIntoWorkFile(const PrintWorkFile::Made &work, bool replacing);
    std::optional<PrinterError> placePdfFile();
    std::optional<PrinterError> judgeFileTakenFrom(const QByteArray &work, const QByteArray &place);
    PrinterError writeFailure() const;
    std::optional<PrinterError> handOnDocument(bool ended);
    void abandonDocument();
    void finishDocument();
    void renewDevice();
    double columnWidth() const;
    QPointF devicePoint(double x, double y) const;

    // What the current font and printer measure: kept until either changes, each text measured
    // once (a grade list prints the same numbers and headings again and again).
    struct Measures
    {
        QFontMetricsF metrics;
        double dotsPerCellAcross;
        double dotsPerCellDown;
        double columnWidth; // in cells
        double baseline; // in dots below the top of a line
        QHash<QString, double> widths; // in cells
    };
    Measures &measures() const;
    void forgetMeasures() { m_measures.reset(); }

    // Made again after each document: a device that failed or was stopped refuses new settings.
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    mutable std::optional<Measures> m_measures;
    QString m_pdfFile; // where documents go; empty: to a printer of the system
    QString m_workFile; // what the document being printed is written into, when not its file
    QString m_pdfPlace; // the file that the finished work file replaces
    bool m_placeTaken = false; // whether a file stood there when the document began
    int m_outputFd = -1; // the work file the document is written into, while it is
    QStringList m_protectedFiles;
    int m_lineWidth = 1;
    double m_scale = 1;
    double m_x = 0;
    double m_y = 0;
    int m_page = 1;
    QVector<PrintedLine> m_lines;
};

} // namespace platform
