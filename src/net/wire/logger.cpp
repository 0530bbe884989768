#include "net/wire/logger.h"

#include "base/scoped_flag.h"
#include "net/wire/exceptions.h"

#include <fmt/core.h>

namespace curtain::net {

std::string_view levelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug:
        return "DEBUG";
    case LogLevel::Info:
        return "INFO";
    case LogLevel::Warn:
        return "WARN";
    case LogLevel::Error:
        return "ERROR";
    }
    return "Unknown";
}

ILoggerEvents::~ILoggerEvents()
{
    if (logger().delegate() == this)
        logger().setDelegate(nullptr);
}

Logger& Logger::getInstance()
{
    static auto* instance = new Logger;
    return *instance;
}

void Logger::log(LogLevel level, std::string_view message)
{
    if (!accepts(level))
        return;
    if (m_enableConsoleTrace)
        systemLog(fmt::format("[TLX - {}]{}", levelName(level), message));
    if (m_enableEventDispatching && m_delegate && !m_isDispatching)
        dispatch(LoggerEvent(std::string(levelName(level)), {{"message", std::string(message)}}));
}

// Lines are logged from the run loop and from exception handlers, so nothing may unwind out of the delegate.
void Logger::dispatch(const LoggerEvent& event)
{
    const ScopedFlag dispatching(m_isDispatching);
    guarded(kListenerWarning, [&] { m_delegate->onDebugMessage(event); });
}

void logException(std::string_view warning, const std::exception& exception)
{
    logger().warn(warning);
    const auto* named = dynamic_cast<const ClientException*>(&exception);
    logger().info(named ? fmt::format("{}: {}", named->name(), named->what()) : exception.what());
}

} // namespace curtain::net
