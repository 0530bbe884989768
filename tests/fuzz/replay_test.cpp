// Replays the inputs of every fuzz target. It is the sanitizers and the time limit that catch most faults here.

#include "fuzz/targets.h"
#include "platform/folders.h"

#include <gtest/gtest.h>

namespace curtain::fuzz {

void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

namespace {

using Replay = testing::TestWithParam<Target>;

TEST_P(Replay, AcceptsItsSeedsAndSurvivesOldCrashes)
{
    const Target& target = GetParam();
    Rig rig;
    ASSERT_FALSE(target.seeds().empty());
    // A seed that is refused leads the fuzzer nowhere.
    for (const std::string& seed : target.seeds())
        EXPECT_TRUE(rig.feed(target.read, platform::readFile(seed).value())) << seed;
    for (const std::string& crash : target.crashes())
        rig.feed(target.read, platform::readFile(crash).value());
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, testing::ValuesIn(targets()), testing::PrintToStringParamName());

} // namespace
} // namespace curtain::fuzz
