#pragma once

#include "engine/LockWait.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QDialog;
class QLabel;
class QProgressBar;

namespace platform {

// Shows the user that a long piece of work is going on: the wait cursor from the start, and once
// the work has taken longer than about half a second a small modal window that says what is being
// done and how far it is ("12 / 257 ページ"), kept painted while the work goes on; with a
// "キャンセル" button where the work can be stopped. Work that cannot count what it has done
// gives no unit: the window then says what is being done, with a bar that moves to and fro. Both go when the object goes.
//
// While it lives, the database engine's waits for another copy of the program to let go of a
// file show in it too: past the same half second the window shows, says that the work waits for
// the file and how long it has waited, and stays painted, instead of the program standing still.
//
// Under an application without windows (a QCoreApplication) it shows nothing and the work runs
// as it would without it.
class WorkProgress
{
public:
    WorkProgress(const QString &what, const QString &unit, bool cancellable);
    ~WorkProgress();
    WorkProgress(const WorkProgress &) = delete;
    WorkProgress &operator=(const WorkProgress &) = delete;

    // A new stage of the work, counted from 0 of `total`.
    void setStage(const QString &what, const QString &unit, int total);
    void setTotal(int total) { m_total = total; }
    // `done` of the total are done. False once the user has asked to stop.
    bool report(int done);
    bool cancelled() const { return m_cancelled; }

    // How long the work runs before the window shows; a negative value gives back the program's own.
    static void setDelayForTesting(int ms);

private:
    // The engine waits for another copy's lock: `waitedMs` of at most `limitMs` so far.
    void waitForLock(int waitedMs, int limitMs);
    // Shows the window once the delay has passed and keeps it up to date.
    void update();
    void showWindow();
    void refresh();
    void showText();
    void repaintWindow();

    QString m_what;
    QString m_unit;
    bool m_cancellable;
    bool m_canShow; // false without an application that has windows: nothing is shown
    int m_total = 0;
    int m_done = 0;
    bool m_cancelled = false;
    int m_waitedMs = 0;
    int m_waitLimitMs = 0; // 0: not waiting for a lock
    engine::LockWaitHook m_outerHook;
    QElapsedTimer m_started;
    QElapsedTimer m_painted;
    QPointer<QDialog> m_window;
    QLabel *m_text = nullptr;
    QProgressBar *m_bar = nullptr;
};

} // namespace platform
