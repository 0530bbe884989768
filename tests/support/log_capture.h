#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace curtain::test {

/// Collects the engine's output while it lives. If the test fails, the output is printed after all.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> lines() const;

    /// How many lines hold the text.
    int count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }

    void clear();

private:
    mutable std::mutex m_lock;
    std::vector<std::string> m_lines;
};

} // namespace curtain::test
