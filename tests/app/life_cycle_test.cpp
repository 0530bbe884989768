/*
 * Runs the whole application inside the test process and checks how it starts, pauses, goes to the
 * background and comes back. The fixture launches a controller with a small main script and takes
 * one turn. Tests then push SDL events, each followed by a turn, and read the outcome from the
 * calls to the FakePhone, the captured log and the shared director. Fixed steps make every turn
 * one tick, so frames can be counted exactly.
 */
#include "app/app_controller.h"
#include "app/app_delegate.h"
#include "audio/effects/sound_source.h"
#include "audio/simple_audio_engine.h"
#include "base/script_engine.h"
#include "files/user_default.h"
#include "platform/preferences.h"
#include "stage/director_caller.h"
#include "support/files/test_bundle.h"
#include "support/log_capture.h"
#include "support/phone/fake_phone.h"
#include "support/source_path.h"
#include "support/wait.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

namespace curtain::test {
namespace {

/// The application in this process, where every turn is one tick.
class LifeCycle : public testing::Test {
protected:
    void SetUp() override
    {
        // The script has to be in the bundle before launch. Its observers print the names of the
        // notifications, which lets the tests count them in the log.
        bundle.write(kMainScript, R"(
            local center = CCNotificationCenter:sharedNotificationCenter()
            for _, name in ipairs {"APP_ENTER_BACKGROUND", "APP_ENTER_FOREGROUND"} do
                center:registerScriptObserver(CCDirector:sharedDirector(), function() print(name) end, name)
            end
            CCLuaObjcBridge.callStaticMethod("AppController", "registerLuaListener",
                {function(event) print(event.cmd .. " " .. event.obj.text) end})
            CCLuaObjcBridge.callStaticMethod("UMengStat", "profileSignOff", nil)
            CCDirector:sharedDirector():runWithScene(CCScene:create())
        )");
        link.setFixedStep(true);
        // Launches as if the player had tapped a push message, whose text the script's listener
        // prints.
        controller.launch(
            {{platform::launchOptionsRemoteNotificationKey, platform::PropertyDictionary{{"text", "tapped"}}}});
        controller.turn();
    }

    void happen(SDL_Event event)
    {
        SDL_PushEvent(&event);
        // The event waits in SDL's queue until this turn handles it.
        controller.turn();
    }

    void changeWindow(Uint8 change) { happen({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    const LogCapture log;
    const TestBundle bundle;
    FakePhone phone;
    AppDelegate delegate;
    // Declared after the phone and the delegate, so that both exist before the controller and
    // outlive it.
    AppController controller{delegate, {.size = {8, 12}, .headless = true}};
    CCDirectorCaller& link = CCDirectorCaller::sharedDirectorCaller();
    CCDirector& director = *CCDirector::sharedDirector();
};

TEST_F(LifeCycle, TheServicesStartAfterTheMainScript)
{
    // The sign-off comes from the main script and stands first, ahead of every service that is
    // started.
    EXPECT_EQ(phone.takeCalls(),
              (FakePhone::Calls{"profileSignOff {}", "system.noIdleTimer", "social.start 1 998 997",
                                "analytics.start 3a8e04b7c91d26f05e4b7a93 1 pp", "analytics.log false",
                                "push.start 2718406395 KP704RT51ZMD", "push.debug false", "system.badge 0",
                                "push.launching"}));
    EXPECT_EQ(log.count("xgpush tapped"), 1);
}

TEST_F(LifeCycle, TheChannelHearsOfEverythingTwice)
{
    // Drops the calls of the launch, which are the concern of the test before.
    phone.takeCalls();
    changeWindow(SDL_WINDOWEVENT_MINIMIZED);
    changeWindow(SDL_WINDOWEVENT_RESTORED);
    controller.handleOpenURL({"game://paid", "wallet"});
    EXPECT_EQ(phone.takeCalls(),
              (FakePhone::Calls{"channel.background", "channel.background", "channel.foreground", "channel.foreground",
                                "channel.url game://paid wallet", "channel.url game://paid wallet"}));
    // The last call is not made within handleOpenURL but some time later, and only once.
    ASSERT_TRUE(waitUntil([&] { return !phone.calls.empty(); }));
    EXPECT_EQ(phone.takeCalls(), FakePhone::Calls{"channel.kit game://paid"});
}

TEST_F(LifeCycle, TheRootControllersTurnTheWindow)
{
    // The window starts at 8 x 12, so width and height add up to 20 whichever way it is turned.
    // Asking for H twice shows that a repeated request does not turn it back.
    for (const auto& [letter, width] : {std::pair("V", 8), {"H", 12}, {"H", 12}, {"V", 8}}) {
        scriptEngine()->executeString("CCLuaObjcBridge.callStaticMethod('AppController', 'changeRootViewController"
                                      + std::string(letter) + "', nil)");
        controller.turn();
        EXPECT_EQ(controller.view().window().size(), (platform::PixelSize{width, 20 - width})) << letter;
    }
}

TEST_F(LifeCycle, ATouchDoublesTheFrameRateForSixHundredFrames)
{
    EXPECT_EQ(link.interval(), 2);
    const unsigned before = director.getTotalFrames();
    happen({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}});
    // The limit of 1000 turns keeps the loop from running for ever if the rate does not fall
    // again.
    for (int turn = 0; turn < 1000 && link.interval() == 1; ++turn)
        controller.turn();
    // The count includes the frame of the turn that handled the touch, as it was taken before.
    EXPECT_EQ(director.getTotalFrames() - before, 600u);
    EXPECT_EQ(link.interval(), 2);
}

TEST_F(LifeCycle, WithoutFocusTheGameIsPausedAtFourFramesASecond)
{
    changeWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(director.isPaused());
    // The interval counts ticks of a sixtieth of a second: 60 / 15 makes four frames a second, and
    // the usual 2 makes thirty.
    EXPECT_EQ(link.interval(), 15);

    changeWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(director.isPaused());
    EXPECT_EQ(link.interval(), 2);
    // Losing the focus pauses the game but does not count as entering the background, so scripts
    // are not notified.
    EXPECT_FALSE(log.contains("APP_ENTER"));

    happen({.type = SDL_QUIT});
    EXPECT_FALSE(controller.isRunning());
}

TEST_F(LifeCycle, InTheBackgroundNothingIsDrawnAndTheUserDefaultsAreOnDisk)
{
    CCUserDefault::sharedUserDefault()->setIntegerForKey("level", 7);
    const unsigned frames = director.getTotalFrames();
    changeWindow(SDL_WINDOWEVENT_MINIMIZED);
    // A second minimizing must not announce the background again.
    changeWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(log.count("APP_ENTER_BACKGROUND"), 1);
    EXPECT_EQ(director.getTotalFrames(), frames);
    // Read through a new Preferences object, so the value has to have left the memory of
    // CCUserDefault.
    EXPECT_TRUE(platform::Preferences().find("level"));

    changeWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(log.count("APP_ENTER_FOREGROUND"), 1);
    // Drawing resumes in the very turn that restores the window.
    EXPECT_EQ(director.getTotalFrames(), frames + 1);
    EXPECT_FALSE(director.isPaused());
    EXPECT_EQ(link.interval(), 2);
}

TEST_F(LifeCycle, TheBackgroundSilencesAllSoundAndOnlyTheEffectsComeBack)
{
    auto& audio = *curtain_audio::SimpleAudioEngine::sharedEngine();
    const std::string tone = sourcePath("tests/audio/data/tone.wav");
    audio.playBackgroundMusic(tone, true);
    const Ref<CDSoundSource> effect = audio.soundSourceForFile(tone);
    effect->setLooping(true);
    effect->play();

    changeWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(effect->isPlaying());
    changeWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(effect->isPlaying());
    // The music waits for an explicit call, unlike the effect, which goes on by itself.
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.end();
}

} // namespace
} // namespace curtain::test
