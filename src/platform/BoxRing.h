#pragma once

#include <QColor>
#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace platform {

// A row of text boxes in their Enter order: a box turns yellow while it has the focus and white
// when the focus moves on within the program, and Enter moves the focus to the next box; from the
// last box to the widget given (a button), or else back to the first box. The Enter key itself
// goes on to the box unchanged.
class BoxRing : public QObject
{
    Q_OBJECT

public:
    BoxRing(std::vector<QWidget *> boxes, QObject *parent, QWidget *afterLast = nullptr);

    // The colour of a box without the focus.
    static QColor plainColour();

    // Called with the box's place in the ring whenever a box gains the focus.
    void setFocusObserver(std::function<void(int)> observer) { m_focusObserver = std::move(observer); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int indexOf(QObject *box) const;

    std::vector<QWidget *> m_boxes;
    QWidget *m_afterLast;
    QWidget *m_yellowBox = nullptr;
    std::function<void(int)> m_focusObserver;
};

} // namespace platform
