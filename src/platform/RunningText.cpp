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

QRect textArea(const QLabel *label)
{
    const int margin = label->margin();
    return label->contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
}

// From one line to the next: the font's height, closed up where that fits every line into the
// box (a font's height holds room above its tallest glyphs).
int lineStep(const QLabel *label, int lineCount)
{
    const int height = label->fontMetrics().height();
    return lineCount > 0 ? std::min(height, textArea(label).height() / lineCount) : height;
}

// Paints the label in its place: its frame as the label would, then the broken lines.
class RunningTextPainter : public QObject
{
public:
    explicit RunningTextPainter(QLabel *label) : QObject(label) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = qobject_cast<QLabel *>(watched);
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
        label->style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, label);
        painter.setPen(label->palette().color(label->foregroundRole()));
        const QRect area = textArea(label);
        const QFontMetrics metrics = label->fontMetrics();
        const QStringList lines = runningTextLines(label);
        const int step = lineStep(label, int(lines.size()));
        int top = area.top();
        for (const QString &line : lines) {
            painter.drawText(QRect(area.left(), top, area.width(), metrics.height()), Qt::AlignLeft | Qt::AlignTop, line);
            top += step;
        }
        return true;
    }
};

} // namespace

void showAsRunningText(QLabel *label)
{
    label->installEventFilter(new RunningTextPainter(label));
    label->update();
}

QStringList runningTextLines(const QLabel *label)
{
    return breakIntoLines(label->text(), label->fontMetrics(), textArea(label).width());
}

int runningTextHeight(const QLabel *label)
{
    const int lineCount = int(runningTextLines(label).size());
    return lineCount * lineStep(label, lineCount);
}

} // namespace platform
