/*
 * Watches the progress window while work runs. A zero-interval timer calls look() on every pass of
 * the event loop. It records each text the window shows, notes whether the wait cursor appeared,
 * runs a one-time action when a text matches, and clicks Cancel at a chosen text. The constructor
 * sets the progress delay to zero and the destructor sets it back to -1.
 */
#include "support/ProgressWatch.h"

#include "platform/WorkProgress.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <utility>

ProgressWatch::ProgressWatch()
{
    platform::WorkProgress::setDelayForTesting(0);
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    m_timer.start();
}

ProgressWatch::~ProgressWatch()
{
    platform::WorkProgress::setDelayForTesting(-1);
}

bool ProgressWatch::windowShown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("WorkProgress") && widget->isVisible())
            return true;
    }
    return false;
}

void ProgressWatch::look()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() != QLatin1String("WorkProgress") || !widget->isVisible())
            continue;
        const QString text = widget->findChild<QLabel *>(QStringLiteral("WorkText"))->text();
        // A text is recorded only when it changes, so a window that shows "A", "A", "B" is
        // recorded as ["A", "B"].
        if (m_texts.isEmpty() || m_texts.last() != text)
            m_texts.append(text);
        if (const QCursor *cursor = QApplication::overrideCursor())
            m_waitCursor = m_waitCursor || cursor->shape() == Qt::WaitCursor;
        if (m_act && m_actWhen(text))
            std::exchange(m_act, nullptr)();
        if (!m_cancelAt.isEmpty() && text == m_cancelAt) {
            QTest::mouseClick(widget->findChild<QPushButton *>(QStringLiteral("WorkCancel")), Qt::LeftButton);
            m_cancelAt.clear();
        }
    }
}
