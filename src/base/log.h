#pragma once

// The engine's output. Any thread may log.

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace curtain {

/// Writes the text and a line feed to standard output, as it stands.
void printLine(std::string_view text);

/// Writes "Curtain: " and the message, cut to 16,383 characters.
void logMessage(std::string_view message);

/// The engine log, in fmt's notation: `CCEngineLog("Can not find file {}", name)`.
template <class... Args>
void CCEngineLog(fmt::format_string<Args...> format, Args&&... args)
{
    logMessage(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Sends every line to the sink instead of standard output, until an empty sink is set.
void setLogSink(std::function<void(std::string_view line)> sink);

} // namespace curtain
