#pragma once

#include <QGroupBox>

namespace platform {

// A frame that holds controls: an etched border whose top line runs through the middle of the
// caption, the caption standing on that line near the left. Its controls are placed from its
// own top left corner, so a control a few pixels down already stands clear of the border.
class FrameBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit FrameBox(const QString &caption, QWidget *parent = nullptr);

    // Where the border runs, in the frame's own pixels (the top line is its top edge).
    QRect borderRect() const;
    // Where the caption stands, in the frame's own pixels.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int kCaptionIndentPx = 8;
    static constexpr int kCaptionPaddingPx = 2;
};

} // namespace platform
