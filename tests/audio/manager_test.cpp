#include "audio/audio_manager.h"
#include "audio/sound_test.h"
#include "support/wait.h"

namespace curtain::test {
namespace {

using Category = platform::AudioSessionCategory;

struct ScriptedSession : platform::AudioSession {
    bool setCategory(Category wanted) override { return category = wanted, true; }
    bool setActive(bool wanted) override { return wanted && refusals-- > 0 ? false : (active = wanted, true); }
    bool isOtherAudioPlaying() const override { return otherAudio; }
    std::string route() const override { return "Speaker"; }
    void routeToSpeaker() override {}

    std::optional<Category> category;
    bool active = false;
    bool otherAudio = false;
    int refusals = 0;
};

class AudioManager : public SoundTest {
protected:
    AudioManager()
    {
        platform::AudioSession::replaceShared(std::make_unique<ScriptedSession>());
        bundle.write("music.wav", wavOf({{500, 1}}));
        bundle.write("effect.wav", wavOf({{2000, 1}}));
    }
    ~AudioManager() override
    {
        audio.end();
        platform::AudioSession::replaceShared(nullptr);
    }

    static ScriptedSession& session() { return static_cast<ScriptedSession&>(platform::AudioSession::shared()); }
    static CDAudioManager& manager() { return *CDAudioManager::sharedManager(); }
};

TEST_F(AudioManager, TheModeDecidesTheCategoryAndWhetherMusicPlays)
{
    using enum CDAudioManager::Mode;
    const std::tuple<CDAudioManager::Mode, bool, Category, bool> cases[] = {
        {effectsOnly, false, Category::ambient, false},
        {effectsAndMusic, true, Category::soloAmbient, true},
        {musicUnlessOtherAudio, false, Category::soloAmbient, true},
        {musicUnlessOtherAudio, true, Category::ambient, false},
        {mediaPlayback, true, Category::playback, true},
        {playAndRecord, true, Category::playAndRecord, true},
    };
    for (const auto& [mode, otherAudio, category, plays] : cases) {
        audio.end();
        session().otherAudio = otherAudio;
        CDAudioManager::configure(mode);
        audio.playBackgroundMusic("music.wav");
        EXPECT_EQ(session().category, category);
        EXPECT_EQ(listen().isSilent(), !plays);
    }
}

TEST_F(AudioManager, CanBeStartedForLater)
{
    bool started = false;
    const auto observation = platform::observeNotification("kCDN_AudioManagerInitialised", [&] { started = true; });
    CDAudioManager::initAsynchronously(CDAudioManager::Mode::effectsOnly);
    EXPECT_EQ(CDAudioManager::sharedManagerState(), CDAudioManager::State::initialising);
    ASSERT_TRUE(waitUntil([&] { return started; }));
    EXPECT_FALSE(audio.willPlayBackgroundMusic());
}

TEST_F(AudioManager, MutingKeepsTheVolumesAndDisablingStopsEverything)
{
    audio.playBackgroundMusic("music.wav", true);
    audio.playEffect("effect.wav", true);
    audio.setMute(true);
    audio.setEffectsVolume(0.6f);
    audio.setBackgroundMusicVolume(0.2f);
    EXPECT_TRUE(listen().isSilent());
    audio.setMute(false);
    const Heard heard = listen();
    EXPECT_NEAR(heard.level(2000), 0.3, 0.01);
    EXPECT_NEAR(heard.level(500), 0.1, 0.01);

    audio.setEnabled(false);
    audio.playBackgroundMusic("music.wav");
    EXPECT_EQ(audio.playEffect("effect.wav"), CD_SOUND_MUTED);
    EXPECT_TRUE(listen().isSilent());

    audio.setEnabled(true);
    audio.setMute(true);
    audio.playBackgroundMusic("music.wav");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioManager, FollowsTheApplicationAsItsResignBehaviourSays)
{
    using enum CDAudioManager::ResignBehavior;
    for (const auto& [behavior, whileAway, afterwards] :
         {std::tuple{doNothing, true, true}, {stopAndResume, false, true}, {stop, false, false}}) {
        manager().setResignBehavior(behavior, true);
        audio.playBackgroundMusic("music.wav", true);
        platform::postNotification("UIApplicationWillResignActiveNotification");
        EXPECT_EQ(session().category, Category::ambient);
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), whileAway);
        platform::postNotification("UIApplicationDidBecomeActiveNotification");
        EXPECT_EQ(session().category, Category::soloAmbient);
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), afterwards);
    }
}

TEST_F(AudioManager, APlayThatFailsDuringAnInterruptionBringsTheSoundBack)
{
    audio.preloadEffect("effect.wav");
    session().delegate()->beginInterruption();
    session().refusals = 1;
    EXPECT_EQ(audio.playEffect("effect.wav"), CD_SOURCE_NONE);
    EXPECT_TRUE(session().active);
    audio.playEffect("effect.wav");
    EXPECT_NEAR(listen().level(2000), 0.5, 0.01);
}

} // namespace
} // namespace curtain::test
