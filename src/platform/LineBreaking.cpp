#include "platform/LineBreaking.h"

#include <QRegularExpression>

namespace platform {

namespace {

constexpr QChar kIdeographicSpace(0x3000);
const QString kClosing = QStringLiteral("、。，．？！）」』】〕…：；");
const QString kOpening = QStringLiteral("（「『【〔");

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == kIdeographicSpace || c == QLatin1Char('\t');
}

bool isClosing(QChar c)
{
    return kClosing.contains(c);
}

bool isOpening(QChar c)
{
    return kOpening.contains(c);
}

constexpr QChar kProlongedSound(0x30FC);

// The hiragana that end a phrase: particles, the "て" of a joined verb and the endings of a word
// that describes the next ("ファイルが", "成績の", "して", "含まれる粒子", "なった結晶", "正確な値").
// Other hiragana before a kanji are the kanji's own endings ("書き込み", "空き領域", "取り消し"),
// inside one word.
const QString kPhraseEnds = QStringLiteral("はがをにでとのへもやてかるたな");

// Hiragana, and the marks that repeat them.
bool isHiragana(QChar c)
{
    return c.unicode() >= 0x3041 && c.unicode() <= 0x309F;
}

// The pieces that stay on one line: whole phrases, each with the blanks after it.
QStringList phrases(const QString &text)
{
    QStringList pieces;
    int start = 0;
    for (int i = 1; i < text.size(); ++i) {
        if (mayBreakBefore(text, i)) {
            pieces.append(text.mid(start, i - start));
            start = i;
        }
    }
    if (start < text.size())
        pieces.append(text.mid(start));
    return pieces;
}

bool isNumberPart(QChar c)
{
    return c.isDigit() || c == QLatin1Char('/') || c == QLatin1Char('.');
}

bool isLatinLetter(QChar c)
{
    return c.unicode() < 0x80 && c.isLetter();
}

// A phrase longer than a whole line, in the smallest pieces that still stay on one line: a number
// with its counter ("１２個", "1/8個"), a run of Latin letters, or one character; each with the
// closing punctuation that follows it, so that no line starts with it.
QStringList smallestPieces(const QString &phrase)
{
    static const QString counters = QStringLiteral("個");
    QStringList pieces;
    int i = 0;
    while (i < phrase.size()) {
        const int start = i;
        if (isNumberPart(phrase[i])) {
            while (i < phrase.size() && isNumberPart(phrase[i]))
                ++i;
            if (i < phrase.size() && counters.contains(phrase[i]))
                ++i;
        } else if (isLatinLetter(phrase[i])) {
            while (i < phrase.size() && isLatinLetter(phrase[i]))
                ++i;
        } else {
            i += phrase[i].isHighSurrogate() && i + 1 < phrase.size() ? 2 : 1;
        }
        while (i < phrase.size() && (isClosing(phrase[i]) || isBlank(phrase[i])))
            ++i;
        pieces.append(phrase.mid(start, i - start));
    }
    return pieces;
}

QString withoutTrailingBlanks(QString line)
{
    while (!line.isEmpty() && isBlank(line.back()))
        line.chop(1);
    return line;
}

class LineFiller
{
public:
    LineFiller(const QFontMetrics &metrics, int width) : m_metrics(metrics), m_width(width) {}

    bool fits(const QString &more) const
    {
        return m_metrics.horizontalAdvance(withoutTrailingBlanks(m_line + more)) <= m_width;
    }
    // Adds a phrase: on this line where it fits, else on the next; one wider than a whole line
    // is broken between its smallest pieces.
    void addPhrase(const QString &phrase)
    {
        if (fits(phrase)) {
            m_line += phrase;
            return;
        }
        if (!m_line.isEmpty())
            endLine();
        if (fits(phrase)) {
            m_line = phrase;
            return;
        }
        for (const QString &piece : smallestPieces(phrase)) {
            if (!m_line.isEmpty() && !fits(piece))
                endLine();
            m_line += piece;
        }
    }
    void addText(const QString &text)
    {
        for (const QString &phrase : phrases(text))
            addPhrase(phrase);
    }
    void endLine()
    {
        m_lines.append(withoutTrailingBlanks(m_line));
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

QStringList paragraphs(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return plain.split(QLatin1Char('\n'));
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

} // namespace

bool mayBreakBefore(const QString &text, int position)
{
    if (position <= 0 || position >= text.size())
        return false;
    const QChar after = text[position];
    if (isBlank(after) || isClosing(after) || after.isLowSurrogate() || after == kProlongedSound)
        return false;
    // A prolonged sound mark belongs to the kana it lengthens ("ユーザー", "ねーさん").
    int last = position - 1;
    while (last > 0 && text[last] == kProlongedSound)
        --last;
    const QChar before = text[last];
    if (isBlank(before) || isClosing(before))
        return true;
    if (isOpening(before))
        return false;
    if (isOpening(after))
        return true;
    return isHiragana(before) && !isHiragana(after) && kPhraseEnds.contains(before);
}

QStringList wrapIntoLines(const QString &text, const QFontMetrics &metrics, int width)
{
    LineFiller filler(metrics, width);
    for (const QString &paragraph : paragraphs(text)) {
        filler.addText(paragraph);
        filler.endLine();
    }
    return filler.lines();
}

QStringList breakIntoLines(const QString &text, const QFontMetrics &metrics, int width)
{
    LineFiller filler(metrics, width);
    for (const QString &paragraph : paragraphs(text)) {
        for (const QString &part : paddedParts(paragraph)) {
            for (const QString &sentence : sentences(part)) {
                if (!filler.lineIsEmpty() && !filler.fits(sentence))
                    filler.endLine();
                filler.addText(sentence);
            }
            filler.endLine();
        }
    }
    return filler.lines();
}

} // namespace platform
