/*
 * Polls a condition between short turns of the run loop, against a deadline on the monotonic
 * clock.
 */
#include "support/wait.h"

namespace curtain::test {

bool waitUntil(const std::function<bool()>& condition, platform::Seconds limit)
{
    const platform::Seconds deadline = platform::monotonicTime() + limit;
    // Checked before the deadline, so a condition that already holds succeeds even with no time
    // allowed.
    while (!condition()) {
        if (platform::monotonicTime() >= deadline)
            return false;
        platform::turnRunLoop(std::chrono::milliseconds(2));
    }
    return true;
}

void waitFor(platform::Seconds time)
{
    static_cast<void>(waitUntil([] { return false; }, time));
}

} // namespace curtain::test
