#include "base/main_thread.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

namespace curtain::test {
namespace {

using namespace std::chrono_literals;

TEST(RunLoop, ATaskFromAnotherThreadWakesASleepingLoop)
{
    // What the tests before left on the loop, such as the idle connections of the web client, may end a turn first;
    // but no turn sleeps its whole minute.
    const auto ranOnMainThread = std::make_shared<std::optional<bool>>();
    const std::jthread worker([=] { postToMainThread([=] { *ranOnMainThread = isMainThread(); }); });

    const auto start = platform::monotonicTime();
    while (!*ranOnMainThread && platform::monotonicTime() - start < 30s)
        platform::turnRunLoop(60s);
    EXPECT_EQ(*ranOnMainThread, true);
    EXPECT_LT(platform::monotonicTime() - start, 30s);
}

TEST(RunLoop, ARepeatingTimerMayDestroyItself)
{
    int calls = 0;
    auto timer = std::make_unique<platform::Timer>();
    timer->startRepeating(1ms, [&] {
        if (calls == 2)
            timer.reset();
        ++calls;
    });
    ASSERT_TRUE(waitUntil([&] { return !timer; }));
    waitFor(10ms);
    EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace curtain::test
