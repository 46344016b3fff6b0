#pragma once

#include <QLabel>

namespace platform {

// A transparent area that takes clicks: a label without background over a picture.
class ClickRegion : public QLabel
{
    Q_OBJECT

public:
    explicit ClickRegion(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace platform
