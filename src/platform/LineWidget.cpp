#include "platform/LineWidget.h"

#include "platform/Twips.h"

#include <QPainter>

namespace platform {

LineWidget::LineWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setEndsTwips(int x1, int y1, int x2, int y2)
{
    const QPointF from(x1 / kTwipsPerPixel, y1 / kTwipsPerPixel);
    const QPointF to(x2 / kTwipsPerPixel, y2 / kTwipsPerPixel);
    const int margin = std::max(1, m_width);
    const QRect box = QRectF(from, to).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    setGeometry(box);
    m_from = from - box.topLeft();
    m_to = to - box.topLeft();
    update();
}

void LineWidget::setPen(const QColor &color, int widthPx)
{
    m_color = color;
    m_width = widthPx;
    update();
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A level or upright line lies on whole pixels, so that a 1-pixel line stays one pixel wide;
    // only a slanted line is smoothed.
    const bool straight = m_from.x() == m_to.x() || m_from.y() == m_to.y();
    painter.setRenderHint(QPainter::Antialiasing, !straight);
    QPen pen(m_color, m_width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(m_from, m_to);
}

} // namespace platform
