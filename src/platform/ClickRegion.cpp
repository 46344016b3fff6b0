/*
 * Makes a see-through label, wrapped and set to the top left, and turns a left-button release into
 * its clicked signal.
 */
#include "platform/ClickRegion.h"

#include <QMouseEvent>

namespace platform {

ClickRegion::ClickRegion(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ClickRegion::mouseReleaseEvent(QMouseEvent *event)
{
    // A press dragged off the region and released outside it emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace platform
