#pragma once

#include <functional>

namespace engine {

// The engine's waits for another copy of the program to let go of a file: a write waiting for
// the file's lock, an opening waiting for a compaction to end. Each wait is bounded; while it
// goes on, the engine sleeps in short steps and after each step calls the hook a higher layer
// has set, with the time waited so far and the longest wait, so that the program can keep its
// windows painted and tell the user what it waits for.
using LockWaitHook = std::function<void(int waitedMs, int limitMs)>;

// Sets the hook called during every wait from now on (empty: the engine just waits) and gives
// back the one set before.
LockWaitHook setLockWaitHook(LockWaitHook hook);

// One step of a wait that has gone on for `waitedMs` of `limitMs`: a short sleep, then the hook.
void waitForLockStep(int waitedMs, int limitMs);

} // namespace engine
