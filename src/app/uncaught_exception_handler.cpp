/*
 * Holds a dying process at an alert and then lets it die of the original cause. The frames from
 * backtrace travel in the Exception, whose text handleException shows before it raises the cause
 * again.
 */
#include "app/uncaught_exception_handler.h"

#include "base/system_log.h"
#include "platform/crash_signals.h"
#include "platform/run_loop.h"
#include "platform/services/alert_service.h"
#include "platform/services/phone_services.h"

#include <fmt/format.h>

#include <csignal>

namespace curtain {

namespace {

void waitUntilPlayerQuits(const UncaughtExceptionHandler::Exception& exception)
{
    const std::string message = fmt::format(
        "如果点击继续，程序有可能会出现其他的问题，建议您还是点击退出按钮并重新打开\n\n异常原因如下:\n{}\n{}",
        exception.reason, fmt::join(exception.addresses, "\n"));
    bool dismissed = false;
    platform::phoneServices().alerts->show({"抱歉，程序出现了异常", message, {"退出", "继续"}}, [&](int button) {
        if (button == 0)
            dismissed = true;
        else
            systemLog("ssssssss");
    });
    // Only button 0 ends this loop. After the other one the program lives on inside it, with the
    // run loop turned from here.
    while (!dismissed)
        platform::turnRunLoop(std::chrono::milliseconds(1));
}

} // namespace

std::vector<std::string> UncaughtExceptionHandler::backtrace()
{
    constexpr std::size_t kSkipped = 4;
    constexpr std::size_t kReported = 5;
    const std::vector<std::string> frames = platform::callStack();
    // Both ends are clamped: 7 frames give the last 3, and 4 or fewer give none.
    return {frames.begin() + std::min(frames.size(), kSkipped),
            frames.begin() + std::min(frames.size(), kSkipped + kReported)};
}

void UncaughtExceptionHandler::handleException(const Exception& exception)
{
    waitUntilPlayerQuits(exception);
    // Both hooks go before the cause is raised again, so that it does not lead back here.
    std::set_terminate(nullptr);
    platform::releaseCrashSignals();
    if (const int* signal = std::get_if<int>(&exception.cause))
        std::raise(*signal);
    else if (const auto thrown = std::get<std::exception_ptr>(exception.cause))
        std::rethrow_exception(thrown);
    // Reached when raise returns, as for an ignored signal, or when the exception pointer is null.
    std::abort();
}

} // namespace curtain
