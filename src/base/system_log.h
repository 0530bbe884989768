#pragma once

#include <cstdio>
#include <string>

namespace curtain {

/// Writes a line to the system's log, which is standard error. The engine's own log is base/log.h. Any thread may.
inline void systemLog(std::string_view line)
{
    const std::string text = std::string(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace curtain
