#pragma once

// What a crash leaves behind.

#include <string>
#include <vector>

namespace curtain::platform {

/// From now on an abort, an illegal instruction, a bad address, an arithmetic error or a broken pipe writes the call
/// stack to standard error, and then ends the process by the same signal.
void catchCrashSignals();

/// Gives those signals their default actions again.
void releaseCrashSignals();

/// The innermost 128 frames of this thread, as the symbol table has them.
std::vector<std::string> callStack();

/// Makes a new file the process's standard output and error. When that fails they stay as they were.
bool redirectOutput(const std::string& path);

} // namespace curtain::platform
