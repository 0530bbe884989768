#include "audio/audio_manager.h"
#include "audio/sound_test.h"
#include "support/wait.h"

namespace curtain::test {
namespace {

class Music : public SoundTest {
protected:
    Music() { bundle.write("tune.wav", wavOf({{500, 0.5}, {1000, 0.5}})); }

    /// The pitch that is heard at full volume during the next half second; 0 for silence.
    static int nextNote()
    {
        const Heard heard = listen(0.5);
        for (const int hertz : {500, 1000, 2000}) {
            if (std::abs(heard.level(hertz) - 0.5) < 0.01)
                return hertz;
        }
        return heard.isSilent() ? 0 : -1;
    }
};

TEST_F(Music, LoopsWithoutAGapForLongerThanIsReadAhead)
{
    audio.playBackgroundMusic("tune.wav", true);
    for (int round = 0; round < 10; ++round) {
        ASSERT_EQ(nextNote(), 500) << round;
        ASSERT_EQ(nextNote(), 1000) << round;
        waitFor(platform::Seconds(0.06));
    }
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST_F(Music, PlayedOnceItReportsItsEndAndTheListenerMayPlayOn)
{
    bundle.write("next.wav", wavOf({{2000, 1}}));
    int ends = 0;
    CDAudioManager::sharedManager()->setBackgroundMusicCompletionListener([&] {
        ++ends;
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
        audio.playBackgroundMusic("next.wav");
    });
    audio.playBackgroundMusic("tune.wav", true);
    audio.playBackgroundMusic("tune.wav", false);
    EXPECT_EQ(nextNote(), 500);
    waitFor(platform::Seconds(0.06));
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(nextNote(), 1000);
    EXPECT_EQ(nextNote(), 0);
    ASSERT_TRUE(waitUntil([&] { return ends == 1; }));
    EXPECT_EQ(nextNote(), 2000);
}

TEST_F(Music, ResumesAfterAPauseButNotAfterAStopOrARewind)
{
    audio.playBackgroundMusic("tune.wav", true);
    EXPECT_EQ(nextNote(), 500);
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(nextNote(), 0);
    audio.resumeBackgroundMusic();
    EXPECT_EQ(nextNote(), 1000);
    EXPECT_EQ(nextNote(), 500);

    audio.rewindBackgroundMusic();
    EXPECT_EQ(nextNote(), 500);

    audio.stopBackgroundMusic();
    audio.resumeBackgroundMusic();
    EXPECT_EQ(nextNote(), 0);
    audio.playBackgroundMusic("tune.wav", true);
    EXPECT_EQ(nextNote(), 500);

    audio.pauseBackgroundMusic();
    audio.rewindBackgroundMusic();
    audio.resumeBackgroundMusic();
    EXPECT_EQ(nextNote(), 0);
}

TEST_F(Music, PreloadedOrPlayedAgainItStartsFromTheBeginning)
{
    audio.preloadBackgroundMusic("tune.wav");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(nextNote(), 0);
    audio.playBackgroundMusic("tune.wav", true);
    EXPECT_EQ(nextNote(), 500);
    EXPECT_EQ(nextNote(), 1000);
    audio.playBackgroundMusic("tune.wav", true);
    EXPECT_EQ(nextNote(), 500);

    audio.preloadBackgroundMusic("tune.wav");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(nextNote(), 0);
}

TEST_F(Music, HasAVolumeApartFromThatOfTheEffects)
{
    audio.setBackgroundMusicVolume(0.8f);
    audio.playBackgroundMusic("tune.wav");
    audio.playEffect(bundle.write("effect.wav", wavOf({{2000, 1}})));
    audio.setEffectsVolume(0.2f);
    const Heard before = listen();
    EXPECT_NEAR(before.level(500), 0.4, 0.01);
    EXPECT_NEAR(before.level(2000), 0.1, 0.01);

    audio.setBackgroundMusicVolume(0.4f);
    const Heard after = listen();
    EXPECT_NEAR(after.level(500), 0.2, 0.01);
    EXPECT_NEAR(after.level(2000), 0.1, 0.01);

    audio.stopAllEffects();
    EXPECT_NEAR(listen().level(500), 0.2, 0.01);
}

TEST_F(Music, InACompressedFileLoopsToo)
{
    for (const char* name : {"tone.mp3", "tone.ogg"}) {
        audio.playBackgroundMusic(fixturePath(name), true);
        listen(2);
        EXPECT_FALSE(listen(0.5).isSilent()) << name;
    }
}

TEST_F(Music, ThatCannotBeOpenedIsSilentUntilTheFileArrives)
{
    audio.playBackgroundMusic("tune.wav", true);
    const std::string path = bundle.write("late.wav", "RIFF");
    audio.playBackgroundMusic(path, true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(nextNote(), 0);

    bundle.write("late.wav", wavOf({{2000, 1}}));
    audio.playBackgroundMusic(path, true);
    EXPECT_EQ(nextNote(), 2000);
}

} // namespace
} // namespace curtain::test
