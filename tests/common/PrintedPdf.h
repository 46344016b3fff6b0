#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// A word of a printed page and the box its characters fill, in points from the page's top left.
struct PrintedWord
{
    QString text;
    QRectF box;
};

// A printed PDF file as a reader sees it, through poppler's tools: its pages, the text of a
// page (laid out, runs of blanks made one), its words with their places, and the horizontal
// rules drawn across a page.
class PrintedPdf
{
public:
    explicit PrintedPdf(const QString &path);

    bool exists() const;
    int pageCount() const;
    // The page's lines, trimmed, blank runs made one, empty lines left out.
    QStringList pageLines(int page) const;
    // The page's words, one line after another, as poppler finds them.
    QVector<PrintedWord> pageWords(int page) const;
    // The page's width in points.
    double pageWidth(int page) const;
    // Rendered, the rows of the page crossed by a dark line longer than half the page width.
    int ruleCount(int page) const;
    // Of those rules, the ones that touch printed characters: ink in the row just above or just
    // below the rule.
    int rulesTouchingText(int page) const;
    // Renders a page into a PNG file (for looking at it).
    void savePng(int page, const QString &pngPath, int dpi) const;

private:
    QString m_path;
};
