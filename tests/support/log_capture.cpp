/*
 * Puts a sink in place of the engine's log output and stores each line under a mutex, so lines may
 * come from other threads.
 */
#include "support/log_capture.h"

#include "base/log.h"

#include <gtest/gtest.h>

namespace curtain::test {

LogCapture::LogCapture()
{
    setLogSink([this](std::string_view line) {
        const std::lock_guard lock(m_lock);
        m_lines.emplace_back(line);
    });
}

LogCapture::~LogCapture()
{
    // The sink holds `this`, so it must go before the members do.
    setLogSink({});
    if (testing::Test::HasFailure()) {
        for (const std::string& line : m_lines)
            printLine(line);
    }
}

std::vector<std::string> LogCapture::lines() const
{
    const std::lock_guard lock(m_lock);
    return m_lines;
}

int LogCapture::count(std::string_view text) const
{
    int found = 0;
    // Works on a copy; a line counts once, however often it holds the text.
    for (const std::string& line : lines())
        found += line.find(text) != std::string::npos;
    return found;
}

void LogCapture::clear()
{
    const std::lock_guard lock(m_lock);
    m_lines.clear();
}

} // namespace curtain::test
