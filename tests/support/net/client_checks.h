#pragma once

// What tests of the game-server client have in common.

#include "net/wire/exceptions.h"
#include "net/wire/logger.h"
#include "net/wire/tlx_array.h"
#include "net/wire/tlx_object.h"

#include <fmt/core.h>

#include <ostream>

namespace curtain::net {

inline void PrintTo(const TLXObject& object, std::ostream* out)
{
    *out << object.getDump(false);
}

inline void PrintTo(const TLXArray& array, std::ostream* out)
{
    *out << array.getDump(false);
}

inline void PrintTo(const TLXDataWrapper& value, std::ostream* out)
{
    *out << typeName(value.type()) << ' ' << value.description();
}

} // namespace curtain::net

namespace curtain::test {

/// "name: reason" of the client exception that the action throws; empty when it throws none.
template <class Action>
std::string thrownBy(Action action)
{
    try {
        action();
    } catch (const net::ClientException& exception) {
        return fmt::format("{}: {}", exception.name(), exception.what());
    }
    return {};
}

/// Collects the client's log as "LEVEL text" lines, by being the logger's delegate. The logger is the process's: what
/// the test changes of its level and switches comes back when this goes.
class ClientLog : public net::ILoggerEvents {
public:
    ClientLog() { net::logger().setDelegate(this); }
    ~ClientLog() override
    {
        net::logger().setLoggingLevel(m_level);
        net::logger().setEnableConsoleTrace(m_consoleTrace);
        net::logger().setEnableEventDispatching(m_eventDispatching);
    }
    ClientLog(const ClientLog&) = delete;
    ClientLog& operator=(const ClientLog&) = delete;

    void onDebugMessage(const net::LoggerEvent& event) override
    {
        text += fmt::format("{} {}\n", event.type, event.get<std::string>("message"));
    }

    bool contains(std::string_view part) const { return text.find(part) != std::string::npos; }

    std::string text;

private:
    net::LogLevel m_level = net::logger().loggingLevel();
    bool m_consoleTrace = net::logger().enableConsoleTrace();
    bool m_eventDispatching = net::logger().enableEventDispatching();
};

} // namespace curtain::test
