#pragma once

#include "base/system_log.h"
#include "net/wire/base_event.h"

namespace curtain::net {

/// Levels compare by value, and any other number is a level too.
enum class LogLevel { Debug = 100, Info = 200, Warn = 300, Error = 400 };

/// "DEBUG", "INFO", "WARN", "ERROR" or "Unknown".
std::string_view levelName(LogLevel level);

/// Its type is the level's name; the parameter "message" holds the text.
struct LoggerEvent : BaseEvent {
    using BaseEvent::BaseEvent;
};

/// The logger's share of the application's event receiver. The logger forgets a receiver that is destroyed.
class ILoggerEvents {
public:
    virtual ~ILoggerEvents();
    /// Lines that this callback causes, by what it calls or throws, are only printed.
    virtual void onDebugMessage(const LoggerEvent&) {}
};

/// The one log of the game-server client. Main thread only.
class Logger {
public:
    static Logger& getInstance();

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void log(LogLevel level, std::string_view message);
    void debug(std::string_view message) { log(LogLevel::Debug, message); }
    void info(std::string_view message) { log(LogLevel::Info, message); }
    void warn(std::string_view message) { log(LogLevel::Warn, message); }
    void error(std::string_view message) { log(LogLevel::Error, message); }

    /// For callers whose message is costly to make.
    bool accepts(LogLevel level) const { return level >= m_loggingLevel; }

    LogLevel loggingLevel() const { return m_loggingLevel; }
    void setLoggingLevel(LogLevel level) { m_loggingLevel = level; }
    bool enableConsoleTrace() const { return m_enableConsoleTrace; }
    void setEnableConsoleTrace(bool enable) { m_enableConsoleTrace = enable; }
    bool enableEventDispatching() const { return m_enableEventDispatching; }
    void setEnableEventDispatching(bool enable) { m_enableEventDispatching = enable; }
    ILoggerEvents* delegate() const { return m_delegate; }
    void setDelegate(ILoggerEvents* delegate) { m_delegate = delegate; }

private:
    Logger() = default;

    void dispatch(const LoggerEvent& event);

    LogLevel m_loggingLevel = LogLevel::Info;
    bool m_enableConsoleTrace = true;
    bool m_enableEventDispatching = true;
    ILoggerEvents* m_delegate = nullptr;
    bool m_isDispatching = false;
};

/// Short for `Logger::getInstance()`.
inline Logger& logger()
{
    return Logger::getInstance();
}

/// What is logged when a callback throws.
constexpr std::string_view kListenerWarning = "Exception in an event listener";

/// Logs the warning, and then what the exception says.
void logException(std::string_view warning, const std::exception& exception);

/// For work that the run loop starts, through which nothing may unwind.
template <class Action>
void guarded(std::string_view warning, Action action)
{
    try {
        action();
    } catch (const std::exception& exception) {
        logException(warning, exception);
    }
}

} // namespace curtain::net
