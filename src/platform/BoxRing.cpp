#include "platform/BoxRing.h"

#include "platform/ControlStyle.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

const QColor kFocusColour(255, 255, 0);
const QColor kPlainColour(255, 255, 255);

} // namespace

BoxRing::BoxRing(std::vector<QWidget *> boxes, QObject *parent, QWidget *afterLast)
    : QObject(parent), m_boxes(std::move(boxes)), m_afterLast(afterLast)
{
    for (QWidget *box : m_boxes)
        box->installEventFilter(this);
}

QColor BoxRing::plainColour()
{
    return kPlainColour;
}

int BoxRing::indexOf(QObject *box) const
{
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i] == box)
            return int(i);
    }
    return -1;
}

bool BoxRing::eventFilter(QObject *watched, QEvent *event)
{
    const int index = indexOf(watched);
    if (index < 0)
        return false;
    QWidget *box = m_boxes[std::size_t(index)];
    switch (event->type()) {
    case QEvent::FocusIn:
        // A box that kept its colour while another window had the focus is put right here.
        if (m_yellowBox && m_yellowBox != box)
            setBackColor(m_yellowBox, kPlainColour);
        setBackColor(box, kFocusColour);
        m_yellowBox = box;
        if (m_focusObserver)
            m_focusObserver(index);
        break;
    case QEvent::FocusOut: {
        // A message box, a menu or another program taking the focus for a while is no leaving
        // of the box: the box keeps its colour until the focus moves within the window.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        setBackColor(box, kPlainColour);
        if (m_yellowBox == box)
            m_yellowBox = nullptr;
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            break;
        const std::size_t next = std::size_t(index + 1);
        if (next < m_boxes.size())
            m_boxes[next]->setFocus(Qt::OtherFocusReason);
        else
            (m_afterLast ? m_afterLast : m_boxes.front())->setFocus(Qt::OtherFocusReason);
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace platform
