/*
 * Checks the order of shutdown hooks and how often they run.
 */
#include "base/shutdown.h"

#include <gtest/gtest.h>

#include <string>

namespace curtain::test {
namespace {

TEST(Shutdown, HooksRunNewestFirstOnceAndAReusableOneOnceForEachUseSinceTheyLastRan)
{
    std::string ran;
    ReusableShutdownHook reusable([&] { ran += 'r'; });
    reusable.arm();
    atShutdown([&] { ran += 'a'; });
    {
        // Leaving this scope withdraws the hook.
        const ShutdownHook gone([&] { ran += 'g'; });
    }
    // Already armed, so it neither runs twice nor moves ahead of a.
    reusable.arm();
    runShutdownHooks();
    runShutdownHooks();
    EXPECT_EQ(ran, "ar");

    reusable.arm();
    runShutdownHooks();
    EXPECT_EQ(ran, "arr");
}

} // namespace
} // namespace curtain::test
