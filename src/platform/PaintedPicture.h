#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace platform {

// A picture box or image. It shows either a picture drawn by code at the box's own size on every
// paint (sharp at any device pixel ratio), or a pixmap at its natural size from the top left.
// Clicks on it are reported.
class PaintedPicture : public QWidget
{
    Q_OBJECT

public:
    using Painter = std::function<void(QPainter &, const QSizeF &)>;

    explicit PaintedPicture(QWidget *parent = nullptr);

    void setPainter(Painter painter);
    void setPixmap(const QPixmap &pixmap);
    // Empty: only the background shows.
    void clear();
    bool isEmpty() const { return !m_painter && m_pixmap.isNull(); }
    const QPixmap &pixmap() const { return m_pixmap; }

    void setBordered(bool bordered);
    // The area inside the border, where the picture lies.
    QRect contentsArea() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Painter m_painter;
    QPixmap m_pixmap;
    bool m_bordered = false;
};

} // namespace platform
