#pragma once

// The process, as the system sees it.

#include <string>

namespace curtain::platform {

/// The full path of the running program, or empty.
std::string executablePath();

/// From now on an interrupt or a termination signal is only noted, so that the program can end in good order.
/// A second one, or five seconds without an end, kills it after all: a script may be caught in a loop.
void catchQuitSignals();
bool hasQuitSignal();

} // namespace curtain::platform
