#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>

// Looks at the progress window whenever the work lets events through (the window shows at once
// while it lives, through the delay seam): the texts it showed, whether the wait cursor was on,
// and, when asked, presses its "キャンセル" once it shows a given text.
class ProgressWatch
{
public:
    ProgressWatch();
    ~ProgressWatch();

    void cancelAt(const QString &text) { m_cancelAt = text; }

    const QStringList &texts() const { return m_texts; }
    bool sawWaitCursor() const { return m_waitCursor; }
    // A progress window is still shown now.
    static bool windowShown();

private:
    void look();

    QTimer m_timer;
    QStringList m_texts;
    QString m_cancelAt;
    bool m_waitCursor = false;
};
