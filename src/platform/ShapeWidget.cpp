/*
 * Paints one shape that fills the widget, repainting whenever kind, fill or border changes; mouse
 * events pass through it to what lies beneath.
 */
#include "platform/ShapeWidget.h"

#include <QPainter>

namespace platform {

ShapeWidget::ShapeWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setKind(Kind kind)
{
    m_kind = kind;
    update();
}

void ShapeWidget::setFill(const QColor &color)
{
    m_fill = color;
    update();
}

void ShapeWidget::setBorder(const QColor &color, int widthPx)
{
    m_borderColor = color;
    m_borderWidth = widthPx;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Antialiasing is used only for curved shapes, so the edges of plain rectangles stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, m_kind != Kind::Rectangle);
    QRectF box = rect();
    if (m_kind == Kind::Circle) {
        const double side = std::min(box.width(), box.height());
        // In a 100 × 60 box the circle's box is 60 × 60, starting at x = 20.
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    // The border lies inside the box: the pen runs along a rectangle inset by half its width.
    const double half = m_borderWidth / 2.0;
    // A 4-pixel border in a box 100 wide runs along 2 to 98, so the pen's outer edge meets the
    // box.
    const QRectF path = box.adjusted(half, half, -half, -half);
    // A border width of 0 draws no outline.
    painter.setPen(m_borderWidth > 0 ? QPen(m_borderColor, m_borderWidth) : QPen(Qt::NoPen));
    painter.setBrush(m_fill.isValid() ? QBrush(m_fill) : QBrush(Qt::NoBrush));
    switch (m_kind) {
    case Kind::Rectangle:
        painter.drawRect(path);
        break;
    case Kind::RoundedRectangle: {
        // The corner radius is a sixth of the shorter side: 60 gives 10.
        const double radius = std::min(path.width(), path.height()) / 6.0;
        painter.drawRoundedRect(path, radius, radius);
        break;
    }
    case Kind::Oval:
    case Kind::Circle:
        painter.drawEllipse(path);
        break;
    }
}

} // namespace platform
