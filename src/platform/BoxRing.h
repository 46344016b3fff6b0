#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace platform {

// The answer boxes of a lesson window, in their Enter order: a box turns yellow while it has
// the focus and white when it loses it, and Enter moves the focus to the next box, from the
// last back to the first. The Enter key itself goes on to the box unchanged.
class BoxRing : public QObject
{
    Q_OBJECT

public:
    BoxRing(std::vector<QWidget *> boxes, QObject *parent);

    // Called with the box's place in the ring whenever a box gains the focus.
    void setFocusObserver(std::function<void(int)> observer) { m_focusObserver = std::move(observer); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int indexOf(QObject *box) const;

    std::vector<QWidget *> m_boxes;
    QWidget *m_yellowBox = nullptr;
    std::function<void(int)> m_focusObserver;
};

} // namespace platform
