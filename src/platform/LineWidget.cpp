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
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, m_width));
    painter.drawLine(m_from, m_to);
}

} // namespace platform
