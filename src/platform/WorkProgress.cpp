#include "platform/WorkProgress.h"

#include "platform/FontMap.h"
#include "platform/ProgramInfo.h"
#include "platform/WindowFlags.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace platform {

namespace {

constexpr int kProgramDelayMs = 500;
const QString kLockWaitText = QStringLiteral("ファイルが使用中です。空くのを待っています。");

// How often the window is brought up to date and painted while the work goes on.
constexpr int kRepaintMs = 50;

// The most lines of text the window shows: what is being done, that it waits for a file, how long.
constexpr int kMostLines = 3;

int &delayMs()
{
    static int delay = kProgramDelayMs;
    return delay;
}

// The cursor and the window need the application of a program with windows; a tool without
// windows that runs the same work (a QCoreApplication) is shown nothing.
bool canShow()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

// The progress window: closing it from the window manager asks to stop, where the work can stop.
class ProgressDialog : public QDialog
{
public:
    ProgressDialog(bool cancellable, bool *cancelled) : m_cancellable(cancellable), m_cancelled(cancelled) {}

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (m_cancellable)
            *m_cancelled = true;
        event->ignore(); // the work ends the window
    }
    void reject() override
    {
        if (m_cancellable)
            *m_cancelled = true;
    }

private:
    bool m_cancellable;
    bool *m_cancelled;
};

} // namespace

void WorkProgress::setDelayForTesting(int ms)
{
    delayMs() = ms >= 0 ? ms : kProgramDelayMs;
}

WorkProgress::WorkProgress(const QString &what, const QString &unit, bool cancellable)
    : m_what(what), m_unit(unit), m_cancellable(cancellable), m_canShow(canShow())
{
    if (m_canShow)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_started.start();
    m_outerHook = engine::setLockWaitHook([this](int waitedMs, int limitMs) { waitForLock(waitedMs, limitMs); });
}

WorkProgress::~WorkProgress()
{
    engine::setLockWaitHook(std::move(m_outerHook));
    delete m_window.data();
    if (m_canShow)
        QApplication::restoreOverrideCursor();
}

void WorkProgress::setStage(const QString &what, const QString &unit, int total)
{
    m_what = what;
    m_unit = unit;
    m_total = total;
    m_done = 0;
    if (m_window)
        refresh();
}

bool WorkProgress::report(int done)
{
    m_done = done;
    m_waitLimitMs = 0; // the work goes on: any wait has ended
    update();
    return !m_cancelled;
}

void WorkProgress::waitForLock(int waitedMs, int limitMs)
{
    m_waitedMs = waitedMs;
    m_waitLimitMs = limitMs;
    update();
}

void WorkProgress::update()
{
    if (!m_canShow)
        return;
    if (!m_window) {
        if (m_started.elapsed() < delayMs())
            return;
        showWindow();
    } else if (m_painted.elapsed() < kRepaintMs) {
        return;
    }
    refresh();
}

void WorkProgress::showWindow()
{
    auto *window = new ProgressDialog(m_cancellable, &m_cancelled);
    window->setObjectName(QStringLiteral("WorkProgress"));
    window->setWindowTitle(programTitle());
    window->setWindowModality(Qt::ApplicationModal);
    window->setFont(FontMap::defaultFont());
    auto *layout = new QVBoxLayout(window);
    m_text = new QLabel(window);
    m_text->setObjectName(QStringLiteral("WorkText"));
    // Room for the most lines the window says (the work, the wait for a file, how long), so that
    // the window opens at the size it keeps whatever it comes to say.
    m_text->setMinimumSize(320, kMostLines * QFontMetrics(window->font()).lineSpacing());
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_text);
    m_bar = new QProgressBar(window);
    m_bar->setTextVisible(false);
    layout->addWidget(m_bar);
    if (m_cancellable) {
        auto *cancel = new QPushButton(QStringLiteral("キャンセル"), window);
        cancel->setObjectName(QStringLiteral("WorkCancel"));
        QObject::connect(cancel, &QPushButton::clicked, window, [this] { m_cancelled = true; });
        layout->addWidget(cancel, 0, Qt::AlignRight);
    }
    makeFixedDialog(window, m_cancellable); // a close box only where the work can stop
    m_window = window;
    // Its text and its final size before it shows: it never changes size while it is up.
    showText();
    layout->activate();
    window->show();
    repaintWindow();
}

void WorkProgress::refresh()
{
    showText();
    repaintWindow();
}

void WorkProgress::showText()
{
    if (m_waitLimitMs > 0) {
        m_text->setText(m_what + QLatin1Char('\n') + kLockWaitText + QLatin1Char('\n')
                        + QString::number(m_waitedMs / 1000) + QStringLiteral(" / ")
                        + QString::number((m_waitLimitMs + 999) / 1000) + QStringLiteral(" 秒"));
        m_bar->setRange(0, m_waitLimitMs);
        m_bar->setValue(std::min(m_waitedMs, m_waitLimitMs));
    } else if (m_unit.isEmpty()) {
        m_text->setText(m_what);
        m_bar->setRange(0, 0); // moves to and fro: how far the work is is not known
    } else {
        m_text->setText(m_what + QLatin1Char('\n') + QString::number(m_done) + QStringLiteral(" / ")
                        + QString::number(m_total) + QLatin1Char(' ') + m_unit);
        m_bar->setRange(0, std::max(m_total, 1));
        m_bar->setValue(std::min(m_done, std::max(m_total, 1)));
    }
}

void WorkProgress::repaintWindow()
{
    // The window stays painted and its button answers; the other windows take no input meanwhile.
    QCoreApplication::processEvents();
    m_window->repaint();
    m_painted.start();
}

} // namespace platform
