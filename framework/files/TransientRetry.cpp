/*
 * Retries an attempt while its error is transient, waiting 10, 20, up to 640 ms: seven waits, 1270
 * ms, at most eight attempts.
 */
#include "framework/files/private/TransientRetry.h"

int RetryTransient(const std::function<int()>& attempt, const std::function<bool(int)>& transient,
                   const RetryWait& wait)
{
    constexpr std::chrono::milliseconds kFirstWait{10};
    constexpr std::chrono::milliseconds kLastWait{640};
    int error = attempt();
    for (auto time = kFirstWait; error != 0 && transient(error) && time <= kLastWait; time *= 2) {
        wait(time);
        error = attempt();
    }
    return error;
}
