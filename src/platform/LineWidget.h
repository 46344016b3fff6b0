#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

namespace platform {

// A straight line between two points given in twips of its parent. The widget covers the
// line's bounding box and lets clicks through.
class LineWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LineWidget(QWidget *parent = nullptr);

    void setEndsTwips(int x1, int y1, int x2, int y2);
    void setPen(const QColor &color, int widthPx);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF m_from;
    QPointF m_to;
    QColor m_color = Qt::black;
    int m_width = 1;
};

} // namespace platform
