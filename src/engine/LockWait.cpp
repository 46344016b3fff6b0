#include "engine/LockWait.h"

#include <QThread>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Short sleeps at first, as most locks are let go of at once, then a steady step.
constexpr int kFirstStepMs = 2;
constexpr int kFirstStepsUntilMs = 40;
constexpr int kStepMs = 20;

LockWaitHook &hook()
{
    static LockWaitHook current;
    return current;
}

} // namespace

LockWaitHook setLockWaitHook(LockWaitHook newHook)
{
    return std::exchange(hook(), std::move(newHook));
}

void waitForLockStep(int waitedMs, int limitMs)
{
    const int step = waitedMs < kFirstStepsUntilMs ? kFirstStepMs : kStepMs;
    QThread::msleep(static_cast<unsigned long>(std::max(1, std::min(step, limitMs - waitedMs))));
    // Copied: the hook may set another one meanwhile (a progress window ending inside it).
    const LockWaitHook current = hook();
    if (current)
        current(waitedMs, limitMs);
}

} // namespace engine
