#pragma once

#include "support/wait.h"

#include <gtest/gtest.h>

#include <map>

namespace curtain::test {

/// What a listener has heard, as one line of text for each event.
class EventTrail {
public:
    /// Waits for as many events as are given, and takes them if those are the ones that came.
    [[nodiscard]] testing::AssertionResult hears(const std::vector<std::string>& expected)
    {
        if (waitUntil([&] { return events.size() >= expected.size(); })
            && std::equal(expected.begin(), expected.end(), events.begin())) {
            events.erase(events.begin(), events.begin() + expected.size());
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "heard " << testing::PrintToString(events);
    }

    [[nodiscard]] testing::AssertionResult hearsNothingMore()
    {
        waitFor(platform::Seconds(0.1));
        return testing::AssertionResult(events.empty()) << "heard " << testing::PrintToString(events);
    }

    /// Runs the action the next time that the event is heard.
    void on(const std::string& event, std::function<void()> action) { m_reactions[event] = std::move(action); }

    std::vector<std::string> events;

protected:
    void hear(const std::string& event)
    {
        events.push_back(event);
        if (const auto reaction = m_reactions.extract(event))
            reaction.mapped()();
    }

private:
    std::map<std::string, std::function<void()>> m_reactions;
};

} // namespace curtain::test
