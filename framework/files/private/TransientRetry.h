#pragma once
// Retries an operation that another program can make fail for a moment: on
// Windows a virus scanner or a search indexer often opens a file just written,
// and replacing it fails until they let go. For the framework and its tests.
#include "framework/base/private/FrameworkOnly.h"

#include <chrono>
#include <functional>
#include <thread>

using RetryWait = std::function<void(std::chrono::milliseconds)>;

// Calls attempt, which returns 0 when it succeeded or else an error code.
// While it fails with an error that transient accepts, waits and calls it
// again, each wait twice the one before, about 1.3 seconds in all. Returns
// the last attempt's code: 0, or the error to report.
int RetryTransient(
    const std::function<int()>& attempt, const std::function<bool(int)>& transient,
    const RetryWait& wait = [](std::chrono::milliseconds time) {
        std::this_thread::sleep_for(time);
    });
