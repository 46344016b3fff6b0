#include "platform/FrameBox.h"

#include <QPainter>

namespace platform {

FrameBox::FrameBox(const QString &caption, QWidget *parent) : QGroupBox(caption, parent)
{
    // The frame draws no focus and takes none: it only groups what stands in it.
    setFocusPolicy(Qt::NoFocus);
}

QRect FrameBox::borderRect() const
{
    const int top = title().isEmpty() ? 0 : fontMetrics().height() / 2;
    return QRect(0, top, width(), height() - top);
}

QRect FrameBox::captionRect() const
{
    if (title().isEmpty())
        return {};
    const QFontMetrics metrics = fontMetrics();
    return QRect(kCaptionIndentPx, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPaddingPx, metrics.height());
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // An etched border: a dark line with a light one inside it, one pixel down and right.
    const QRect border = borderRect();
    const QRect dark = border.adjusted(0, 0, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(dark);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(dark.translated(1, 1));
    if (title().isEmpty())
        return;
    // The caption hides the top line where it stands.
    const QRect caption = captionRect();
    painter.fillRect(caption, palette().color(backgroundRole()));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

} // namespace platform
