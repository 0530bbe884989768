/*
 * Checks how the process dies and what it leaves in its logs. Each test ends a child process
 * through EXPECT_EXIT, which compares the exit and the text on standard error, so handlers and
 * redirected streams do not touch the test process.
 */
#include "app/app_controller.h"
#include "app/uncaught_exception_handler.h"
#include "base/log.h"
#include "base/system_log.h"
#include "support/files/test_bundle.h"
#include "support/phone/fake_phone.h"

#include <gtest/gtest.h>

#include <csignal>

namespace curtain::test {
namespace {

using testing::KilledBySignal;

TEST(CrashDeathTest, TheHandlerWritesTheStackAndDiesOfTheSameSignal)
{
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS}) {
        EXPECT_EXIT((AppController::installUncaughtExceptionHandler(), std::raise(signal)), KilledBySignal(signal),
                    "Error: SignalHandler-----------\nerror: .*app_tests");
    }
}

TEST(CrashDeathTest, TheAlertKeepsTheGameAliveUntilThePlayerQuits)
{
    const auto crash = [] {
        FakePhone phone;
        platform::Timer player;
        // The first click is on button 1 and the next on 0, as the count falls with every tick.
        player.startRepeating(platform::Seconds(0.001), [&, button = 1]() mutable { phone.clickAlert(button--); });
        AppController::installUncaughtExceptionHandler();
        UncaughtExceptionHandler::handleException({"division", UncaughtExceptionHandler::backtrace(), SIGFPE});
    };
    EXPECT_EXIT(crash(), KilledBySignal(SIGFPE), "^ssssssss\n$");
}

TEST(CrashDeathTest, BothLogsCanGoToANewFile)
{
    const TestBundle bundle;
    bundle.documents.write("dr.log", "old\n");
    const auto logAndEnd = [] {
        AppController::redirectNSlogToDocumentFolder();
        printLine("engine");
        systemLog("system");
        // Leaves without the usual clean-up at exit, so both lines must have reached the file
        // already.
        std::_Exit(0);
    };
    EXPECT_EXIT(logAndEnd(), testing::ExitedWithCode(0), "^$");
    EXPECT_EQ(bundle.documents.read("dr.log"), "engine\nsystem\n");
}

} // namespace
} // namespace curtain::test
