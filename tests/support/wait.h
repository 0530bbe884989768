#pragma once

#include "platform/run_loop.h"

namespace curtain::test {

/// Turns the run loop until the condition holds; false when it has not within the limit.
/// The limit is generous because only a failing test waits for it.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, platform::Seconds limit = platform::Seconds(30));

/// Turns the run loop for a while, to show that something does not happen.
void waitFor(platform::Seconds time);

} // namespace curtain::test
