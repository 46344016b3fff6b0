#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// Looks at the progress window whenever the work lets events through (the window shows at once
// while it lives, through the delay seam): the texts it showed, whether the wait cursor was on,
// and, when asked, presses its "キャンセル" once it shows a given text.
class ProgressWatch
{
public:
    ProgressWatch();
    ~ProgressWatch();

    void cancelAt(const QString &text) { m_cancelAt = text; }
    // Runs `act` once, the first time the window shows a text that `when` accepts (a file put
    // under a name while the work goes on).
    void actWhen(std::function<bool(const QString &)> when, std::function<void()> act)
    {
        m_actWhen = std::move(when);
        m_act = std::move(act);
    }

    const QStringList &texts() const { return m_texts; }
    bool sawWaitCursor() const { return m_waitCursor; }
    // A progress window is still shown now.
    static bool windowShown();

private:
    void look();

    QTimer m_timer;
    QStringList m_texts;
    QString m_cancelAt;
    std::function<bool(const QString &)> m_actWhen;
    std::function<void()> m_act;
    bool m_waitCursor = false;
};
