/*
 * Shows either a painter callback or a pixmap, never both: setting one drops the other, and clear
 * empties both. Each paint clips and shifts the painter to the area inside the optional sunken
 * border, so the picture starts at 0,0 there; the style then draws the border. A left-button
 * release inside the widget emits clicked.
 */
#include "platform/PaintedPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform {

namespace {

// The sunken frame's width; contentsArea shrinks each side by it, so a 100x50 box leaves 96x46 for
// the picture.
constexpr int kBorderPx = 2;

} // namespace

PaintedPicture::PaintedPicture(QWidget *parent) : QWidget(parent)
{
}

void PaintedPicture::setPainter(Painter painter)
{
    m_painter = std::move(painter);
    m_pixmap = QPixmap();
    update();
}

void PaintedPicture::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    m_painter = nullptr;
    update();
}

void PaintedPicture::clear()
{
    if (isEmpty())
        return; // nothing shown that would go
    m_painter = nullptr;
    m_pixmap = QPixmap();
    update();
}

void PaintedPicture::setBordered(bool bordered)
{
    m_bordered = bordered;
    update();
}

QRect PaintedPicture::contentsArea() const
{
    return m_bordered ? rect().adjusted(kBorderPx, kBorderPx, -kBorderPx, -kBorderPx) : rect();
}

void PaintedPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsArea();
    // Restoring drops the clip and shift before the border is drawn, so the border lands on the
    // widget's own edge, not inside the picture area.
    painter.save();
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    if (m_painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        m_painter(painter, QSizeF(area.size()));
    } else if (!m_pixmap.isNull()) {
        painter.drawPixmap(QPointF(0, 0), m_pixmap);
    }
    painter.restore();
    if (m_bordered) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = rect();
        frame.lineWidth = kBorderPx;
        frame.midLineWidth = 0;
        frame.state |= QStyle::State_Sunken;
        frame.frameShape = QFrame::Panel;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    }
}

void PaintedPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace platform
