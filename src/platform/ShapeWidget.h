#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// A drawn shape: rectangle, rounded rectangle or oval (a circle in a square box), filled or
// not, its border drawn inside the box. It lets clicks through to what lies under it.
class ShapeWidget : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Rectangle, RoundedRectangle, Oval, Circle };

    explicit ShapeWidget(QWidget *parent = nullptr);

    void setKind(Kind kind);
    void setFill(const QColor &color); // an invalid colour: not filled
    void setBorder(const QColor &color, int widthPx);
    Kind kind() const { return m_kind; }
    QColor fill() const { return m_fill; }
    QColor borderColor() const { return m_borderColor; }
    int borderWidth() const { return m_borderWidth; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind = Kind::Rectangle;
    QColor m_fill;
    QColor m_borderColor = Qt::black;
    int m_borderWidth = 1;
};

} // namespace platform
