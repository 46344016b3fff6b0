/*
 * Replaces a QLabel's own text drawing with lines broken by the LineBreaking helpers. drawOwnLines
 * attaches a LinePainter child as an event filter that takes over the label's paint events and
 * draws the frame and lines itself; the painter is found again by its object name, and an older
 * one is deleted first, so a label carries at most one. shownLines and shownTextHeight choose
 * breakIntoLines for running text and wrapIntoLines otherwise, the same choice the painter draws
 * with, so callers can size labels to match.
 */
#include "platform/RunningText.h"

#include "platform/LineBreaking.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace platform {

namespace {

// Wrapped follows the label's alignment and line spacing; Running is drawn from the top left with
// a step that may close up.
enum class Breaking { Wrapped, Running };

// The room for the text, as a label leaves it: inside its frame and margin, and, in a framed
// label, half an "x" in from the side it is aligned to.
QRect textArea(const QLabel *label)
{
    const int margin = label->margin();
    QRect area = label->contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
    int indent = label->indent();
    // A negative indent means the label's automatic one: half an "x" when framed, none otherwise.
    if (indent < 0)
        indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment align = label->alignment();
    if (align & Qt::AlignLeft)
        area.setLeft(area.left() + indent);
    else if (align & Qt::AlignRight)
        area.setRight(area.right() - indent);
    return area;
}

class LinePainter;

LinePainter *painterOf(const QLabel *label);

// Paints the label in its place: its frame as the label would, then the broken lines.
class LinePainter : public QObject
{
public:
    // Parented to the label, so it is deleted along with it.
    LinePainter(QLabel *label, Breaking breaking) : QObject(label), m_breaking(breaking)
    {
        setObjectName(QStringLiteral("LinePainter"));
    }

    Breaking breaking() const { return m_breaking; }

    // From one line to the next: running text at the font's height, closed up where that fits
    // every line into the box (a font's height holds room above its tallest glyphs); wrapped
    // text at the font's line spacing, as a label sets it.
    int lineStep(const QLabel *label, int lineCount) const
    {
        if (m_breaking == Breaking::Wrapped)
            return label->fontMetrics().lineSpacing();
        const int height = label->fontMetrics().height();
        // With a font height of 20, an area 54 high and 3 lines, the step is min(20, 18) = 18.
        return lineCount > 0 ? std::min(height, textArea(label).height() / lineCount) : height;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = qobject_cast<QLabel *>(watched);
        // Returning false leaves every other event, and other objects' paints, to their usual
        // handling.
        if (!label || event->type() != QEvent::Paint)
            return false;
        QPainter painter(label);
        QStyleOptionFrame frame;
        frame.initFrom(label);
        frame.frameShape = label->frameShape();
        frame.lineWidth = label->lineWidth();
        frame.midLineWidth = label->midLineWidth();
        if (label->frameShadow() == QFrame::Sunken)
            frame.state |= QStyle::State_Sunken;
        else if (label->frameShadow() == QFrame::Raised)
            frame.state |= QStyle::State_Raised;
        // The frame is drawn through the style because the label's own paint, which would draw it,
        // is swallowed.
        label->style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, label);
        painter.setPen(label->palette().color(label->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                              label->foregroundRole()));
        const QRect area = textArea(label);
        const QFontMetrics metrics = label->fontMetrics();
        const QStringList lines = shownLines(label);
        const int step = lineStep(label, int(lines.size()));
        const Qt::Alignment align = m_breaking == Breaking::Running ? Qt::AlignLeft | Qt::AlignTop : label->alignment();
        // With a step of 18, 3 lines and a font height of 20, the block is 18 × 2 + 20 = 56 high.
        const int height = lines.isEmpty() ? 0 : step * int(lines.size() - 1) + metrics.height();
        int top = area.top();
        if (align & Qt::AlignVCenter)
            top += (area.height() - height) / 2;
        else if (align & Qt::AlignBottom)
            top += area.height() - height;
        // With no horizontal bit set, lines go to the left.
        const Qt::Alignment across = align & Qt::AlignHorizontal_Mask ? align & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
        for (const QString &line : lines) {
            painter.drawText(QRect(area.left(), top, area.width(), metrics.height()), across | Qt::AlignTop, line);
            top += step;
        }
        // Swallows the paint so that QLabel never draws its own text over these lines.
        return true;
    }

private:
    Breaking m_breaking;
};

LinePainter *painterOf(const QLabel *label)
{
    // Only a direct child under this name counts.
    return label->findChild<LinePainter *>(QStringLiteral("LinePainter"), Qt::FindDirectChildrenOnly);
}

void drawOwnLines(QLabel *label, Breaking breaking)
{
    // Deleting the old painter also takes it off the label's event filters.
    delete painterOf(label);
    label->installEventFilter(new LinePainter(label, breaking));
    label->update();
}

} // namespace

void showAsWrappedText(QLabel *label)
{
    drawOwnLines(label, Breaking::Wrapped);
}

void showAsRunningText(QLabel *label)
{
    drawOwnLines(label, Breaking::Running);
}

bool drawsOwnLines(const QLabel *label)
{
    return painterOf(label) != nullptr;
}

int shownTextWidth(const QLabel *label)
{
    return textArea(label).width();
}

QStringList shownLines(const QLabel *label)
{
    const LinePainter *painter = painterOf(label);
    if (painter && painter->breaking() == Breaking::Running)
        return breakIntoLines(label->text(), label->fontMetrics(), shownTextWidth(label));
    if (!label->wordWrap())
        return wrapIntoLines(label->text(), label->fontMetrics(), QWIDGETSIZE_MAX);
    return wrapIntoLines(label->text(), label->fontMetrics(), shownTextWidth(label));
}

int shownTextHeight(const QLabel *label)
{
    const LinePainter *painter = painterOf(label);
    const QStringList lines = shownLines(label);
    if (lines.isEmpty())
        return 0;
    if (painter && painter->breaking() == Breaking::Running)
        return int(lines.size()) * painter->lineStep(label, int(lines.size()));
    // With a line spacing of 22, a font height of 20 and 3 lines: 22 × 2 + 20 = 64.
    return label->fontMetrics().lineSpacing() * int(lines.size() - 1) + label->fontMetrics().height();
}

} // namespace platform
