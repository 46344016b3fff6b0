#include "platform/LineBreaking.h"

#include <QRegularExpression>

namespace platform {

namespace {

constexpr QChar kIdeographicSpace(0x3000);
const QString kCounters = QStringLiteral("個");
const QString kClosing = QStringLiteral("、。，．？！）」』…");

bool isNumberPart(QChar c)
{
    return c.isDigit() || c == QLatin1Char('/') || c == QLatin1Char('.');
}

bool isLatinLetter(QChar c)
{
    return c.unicode() < 0x80 && c.isLetter();
}

// The pieces that stay on one line: a number with its counter, a run of Latin letters, or one
// character; each with the closing punctuation that follows it.
QStringList unbreakableUnits(const QString &text)
{
    QStringList units;
    int i = 0;
    while (i < text.size()) {
        const int start = i;
        if (isNumberPart(text[i])) {
            while (i < text.size() && isNumberPart(text[i]))
                ++i;
            if (i < text.size() && kCounters.contains(text[i]))
                ++i;
        } else if (isLatinLetter(text[i])) {
            while (i < text.size() && isLatinLetter(text[i]))
                ++i;
        } else {
            ++i;
        }
        while (i < text.size() && kClosing.contains(text[i]))
            ++i;
        units.append(text.mid(start, i - start));
    }
    return units;
}

// The sentences of a text, each ending after its "。" (the last may have none).
QStringList sentences(const QString &text)
{
    QStringList parts;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QChar(0x3002) && i + 1 < text.size()) {
            parts.append(text.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    parts.append(text.mid(start));
    return parts;
}

// The parts of a paragraph that each end a line: split after every run of padding.
QStringList paddedParts(const QString &paragraph)
{
    static const QRegularExpression padding(QStringLiteral("\u3000+"));
    QStringList parts;
    int start = 0;
    QRegularExpressionMatchIterator runs = padding.globalMatch(paragraph);
    while (runs.hasNext()) {
        const QRegularExpressionMatch run = runs.next();
        if (run.capturedStart() > start && run.capturedEnd() < paragraph.size()) {
            parts.append(paragraph.mid(start, run.capturedStart() - start));
            start = run.capturedEnd();
        }
    }
    parts.append(paragraph.mid(start));
    return parts;
}

class LineFiller
{
public:
    LineFiller(const QFontMetrics &metrics, int width) : m_metrics(metrics), m_width(width) {}

    bool fits(const QString &more) const { return m_metrics.horizontalAdvance(m_line + more) <= m_width; }
    void add(const QString &unit)
    {
        if (!m_line.isEmpty() && !fits(unit))
            endLine();
        m_line += unit;
    }
    void endLine()
    {
        while (m_line.endsWith(kIdeographicSpace))
            m_line.chop(1);
        m_lines.append(m_line);
        m_line.clear();
    }
    bool lineIsEmpty() const { return m_line.isEmpty(); }
    QStringList lines() const { return m_lines; }

private:
    const QFontMetrics &m_metrics;
    int m_width;
    QString m_line;
    QStringList m_lines;
};

} // namespace

QStringList breakIntoLines(const QString &text, const QFontMetrics &metrics, int width)
{
    LineFiller filler(metrics, width);
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString &paragraph : plain.split(QLatin1Char('\n'))) {
        for (const QString &part : paddedParts(paragraph)) {
            for (const QString &sentence : sentences(part)) {
                if (!filler.lineIsEmpty() && !filler.fits(sentence))
                    filler.endLine();
                for (const QString &unit : unbreakableUnits(sentence))
                    filler.add(unit);
            }
            filler.endLine();
        }
    }
    return filler.lines();
}

} // namespace platform
