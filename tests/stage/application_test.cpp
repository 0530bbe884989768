/*
 * Runs an application against the device settings, the display link and the end of the director.
 * The fixture is the application itself, and `launches` decides what finishLaunching answers.
 * Settings are scoped, so that a language or device lasts no longer than its check.
 */
#include "stage/application.h"
#include "stage/director_caller.h"
#include "support/stage/stage_test.h"
#include "support/wait.h"

namespace curtain::test {
namespace {

class Application : public StageTest, public CCApplication {
protected:
    bool finishLaunching() override { return launches; }
    void enterBackground() override {}
    void enterForeground() override {}

    bool launches = true;
    CCDirectorCaller& link = CCDirectorCaller::sharedDirectorCaller();
};

TEST_F(Application, LanguageAndPlatformFollowTheDeviceSettings)
{
    // "fry" must not pass for a code of two letters that it begins with; unknown and empty
    // identifiers give 0.
    const std::pair<std::string, int> languages[] = {
        {"zh-Hant-HK", 13}, {"zh-Hans", 1}, {"zh-TW", 1}, {"zh", 1},  {"nl", 6},
        {"pt_BR", 11},      {"ar", 12},     {"sv", 0},    {"fry", 0}, {"", 0},
    };
    for (const auto& [identifier, code] : languages) {
        const ScopedSetting language("device.language", identifier);
        EXPECT_EQ(getCurrentLanguage(), code) << identifier;
    }
    EXPECT_EQ(getTargetPlatform(), 4);
    const ScopedSetting tablet("device.tablet", true);
    EXPECT_EQ(getTargetPlatform(), 5);
}

TEST_F(Application, AnIntervalIsWholeRefreshesAndAtLeastOne)
{
    // Intervals are counted in sixtieths of a second: 0.25 is 15, 1/45 is 1.33 and gives 1, and
    // what is shorter, negative or not a number gives 1 too.
    const std::pair<double, int> cases[] = {{1. / 30, 2}, {1. / 45, 1}, {0.25, 15}, {1. / 120, 1}, {-1, 1}, {NAN, 1}};
    for (const auto& [seconds, refreshes] : cases) {
        director()->setAnimationInterval(seconds);
        EXPECT_EQ(link.interval(), refreshes) << seconds;
    }
}

TEST_F(Application, TicksRunFromASuccessfulLaunchToTheEndOfTheDirector)
{
    int ticks = 0;
    // The third tick asks for the end and the fourth carries it out, hence 4. The extra wait after
    // the link has stopped would reveal a late tick.
    link.setTickListener([&] {
        if (++ticks == 3)
            director()->end();
    });
    launches = false;
    run();
    EXPECT_FALSE(link.isRunning());

    launches = true;
    run();
    ASSERT_TRUE(waitUntil([&] { return !link.isRunning(); }));
    waitFor(platform::Seconds(0.1));
    EXPECT_EQ(ticks, 4);
}

} // namespace
} // namespace curtain::test
