/*
 * Sends the engine's lines to the sink, or else to standard output, one at a time under a single
 * lock.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>

namespace curtain {

namespace {

constexpr std::size_t kMaxMessageLength = 16383;

std::mutex outputLock;
std::function<void(std::string_view)> outputSink;

} // namespace

void printLine(std::string_view text)
{
    const std::lock_guard lock(outputLock);
    // The sink runs under the lock, which is not recursive, so it must not log or set a sink.
    if (outputSink)
        return outputSink(text);
    if (!text.empty())
        std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void logMessage(std::string_view message)
{
    printLine(fmt::format("Curtain: {}", message.substr(0, kMaxMessageLength)));
}

void setLogSink(std::function<void(std::string_view)> sink)
{
    const std::lock_guard lock(outputLock);
    outputSink = std::move(sink);
}

} // namespace curtain
