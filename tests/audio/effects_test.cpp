#include "audio/effects/buffer_manager.h"
#include "audio/property_modifier.h"
#include "audio/sound_test.h"
#include "base/autorelease_pool.h"
#include "platform/notifications.h"
#include "support/wait.h"

namespace curtain::test {
namespace {

class Effects : public SoundTest {
protected:
    Effects()
    {
        bundle.write("low.wav", wavOf({{500, 1}}));
        bundle.write("high.wav", wavOf({{2000, 1}}));
    }
};

TEST_F(Effects, AreHeardAtTheirPitchAndVolumeUntilTheyEnd)
{
    audio.playEffect("low.wav");
    EXPECT_NEAR(listen().level(500), 0.5, 0.01);
    audio.setEffectsVolume(0.5);
    EXPECT_NEAR(listen().level(500), 0.25, 0.01);
    listen(0.8);
    EXPECT_TRUE(listen().isSilent());

    audio.playEffectWith("low.wav", true, 1.5, 0, 0.4f);
    listen(2);
    const Heard bent = listen();
    EXPECT_NEAR(bent.level(750), 0.1, 0.01);
    EXPECT_NEAR(bent.level(500), 0, 0.01);
}

TEST_F(Effects, OfOneChannelArePanned)
{
    bundle.write("mono.wav", wavOf({{500, 1}}, {.channels = 1}));
    audio.playEffectWith("mono.wav", false, 1, -1, 1);
    const Heard heard = listen();
    EXPECT_GT(heard.level(500, Heard::left), 0.3);
    EXPECT_LT(heard.level(500, Heard::right), 0.1);
}

TEST_F(Effects, PauseResumeAndStopOneByOneOrAllTogether)
{
    bundle.write("rising.wav", wavOf({{500, 0.11}, {1000, 1}}));
    const unsigned rising = audio.playEffect("rising.wav");
    audio.playEffect("high.wav", true);
    audio.resumeEffect(rising);
    listen();

    audio.pauseEffect(rising);
    const Heard paused = listen(2.01);
    EXPECT_NEAR(paused.level(1000), 0, 0.01);
    EXPECT_NEAR(paused.level(2000), 0.5, 0.01);
    audio.resumeEffect(rising);
    EXPECT_NEAR(listen().level(1000), 0.5, 0.01) << "it goes on where it was";

    audio.stopEffect(rising);
    audio.pauseAllEffects();
    EXPECT_TRUE(listen().isSilent());
    audio.resumeAllEffects();
    const Heard resumed = listen();
    EXPECT_NEAR(resumed.level(500) + resumed.level(1000), 0, 0.01) << "what was stopped stays stopped";
    EXPECT_NEAR(resumed.level(2000), 0.5, 0.01);

    audio.stopAllEffects();
    EXPECT_TRUE(listen().isSilent());
}

TEST_F(Effects, StayLoadedUntilUnloadedOrTheEngineEnds)
{
    audio.preloadEffect("low.wav");
    bundle.write("low.wav", wavOf({{1000, 1}}));
    audio.playEffect("low.wav");
    EXPECT_NEAR(listen().level(500), 0.5, 0.01);

    audio.unloadEffect("low.wav");
    EXPECT_TRUE(listen().isSilent());
    audio.playEffect("low.wav");
    EXPECT_NEAR(listen().level(1000), 0.5, 0.01);

    audio.setEffectsVolume(0.1f);
    audio.end();
    audio.playEffect("high.wav");
    const Heard afresh = listen();
    EXPECT_NEAR(afresh.level(1000), 0, 0.01);
    EXPECT_NEAR(afresh.level(2000), 0.5, 0.01);
}

TEST_F(Effects, ComeInEveryFormat)
{
    audio.playEffect(fixturePath("tone.wav"));
    const double expected = listen(0.31).level(500);
    ASSERT_GT(expected, 0.08);
    for (const char* name : {"tone.aiff", "tone.caf", "tone.mp3", "tone.ogg"}) {
        audio.stopAllEffects();
        audio.playEffect(fixturePath(name));
        listen(0.2); // An MP3 file begins with some silence.
        EXPECT_NEAR(listen().level(500), expected, 0.015) << name;
    }
    audio.stopAllEffects();
    audio.playEffect(bundle.write("coarse.WAV", wavOf({{500, 1}}, {.sampleRate = 22050, .bits = 8})));
    EXPECT_NEAR(listen().level(500), 0.5, 0.01);
}

TEST_F(Effects, ThatAreMissingDamagedOrOutsideTheLimitsAreNotPlayed)
{
    const Bytes whole = wavOf({{500, 1}});
    for (const std::string& path : {
             std::string("late.wav"),
             std::string(),
             bundle.path(),
             bundle.write("empty.wav", ""),
             bundle.write("cut.wav", ByteView(whole).first(30)),
             bundle.write("text.mp3", "This is no sound."),
             bundle.write("without_extension", fixture("tone.ogg")),
             fixturePath("big_endian.wav"),
             fixturePath("deep.wav"),
             fixturePath("surround.wav"),
         })
        EXPECT_EQ(audio.playEffect(path), 0xFEEDBABu) << path;
    EXPECT_TRUE(listen().isSilent());

    bundle.write("late.wav", whole);
    audio.playEffect("late.wav");
    EXPECT_NEAR(listen().level(500), 0.5, 0.01);
}

class SoundEngine : public Effects {
protected:
    enum { low, high };

    SoundEngine()
    {
        engine->loadBuffer(low, "low.wav");
        engine->loadBuffer(high, "high.wav");
    }

    unsigned play(int soundId, int group = 0) { return engine->playSound(soundId, group, 1, 0, 1, true); }

    Ref<CDSoundEngine> engine = makeRef<CDSoundEngine>();
};

TEST_F(SoundEngine, TheRotationCutsOffAnEffectEvenWhileOtherSourcesAreIdle)
{
    const unsigned first = play(low);
    for (int others = 1; others < engine->sourceTotal(); ++others)
        engine->stopSound(play(high));
    EXPECT_NEAR(listen().level(500), 0.5, 0.01);
    EXPECT_EQ(play(high), first);
    EXPECT_NEAR(listen().level(500), 0, 0.01);
    engine->stopSound(first);
    EXPECT_TRUE(listen().isSilent());
}

TEST_F(SoundEngine, GroupsKeepToTheirOwnSources)
{
    engine->defineSourceGroups({1, 1, 100000});
    engine->setSourceGroupNonInterruptible(0, true);
    play(low, 0);
    EXPECT_EQ(play(high, 0), CD_SOURCE_NONE);
    EXPECT_EQ(play(high, 3), CD_SOURCE_NONE);
    EXPECT_EQ(play(high, 1), play(high, 1));

    engine->setSourceGroupEnabled(1, false);
    EXPECT_EQ(play(high, 1), CD_SOUND_MUTED);
    const Heard heard = listen();
    EXPECT_NEAR(heard.level(500), 0.5, 0.01);
    EXPECT_NEAR(heard.level(2000), 0, 0.01);

    engine->setSourceGroupEnabled(1, true);
    play(high, 1);
    EXPECT_NEAR(listen().level(2000), 0.5, 0.01);
}

TEST_F(SoundEngine, BuffersKnowTheirLengthAndTheirIdsAreReused)
{
    bundle.write("mono.wav", wavOf({{500, 0.5}}, {.sampleRate = 22050, .channels = 1}));
    ASSERT_TRUE(engine->loadBuffer(64, "mono.wav"));
    EXPECT_EQ(engine->bufferSizeInBytes(64), 22050);
    EXPECT_EQ(engine->bufferFrequencyInHertz(64), 22050);
    EXPECT_EQ(engine->bufferDurationInSeconds(64), 0.5);
    EXPECT_EQ(engine->bufferDurationInSeconds(low), 1);
    EXPECT_EQ(engine->bufferDurationInSeconds(65), -1);
    EXPECT_FALSE(engine->loadBuffer(-1, "mono.wav"));

    CDBufferManager buffers(*engine);
    EXPECT_EQ(buffers.bufferForFile("low.wav", false), CD_BUFFER_NONE);
    EXPECT_EQ(buffers.bufferForFile("absent.wav", true), CD_BUFFER_NONE);
    EXPECT_EQ(buffers.bufferForFile("low.wav", true), 0);
    EXPECT_EQ(buffers.bufferForFile("high.wav", true), 1);
    buffers.releaseBufferForFile("low.wav");
    EXPECT_EQ(buffers.bufferForFile("mono.wav", true), 0);
}

TEST_F(SoundEngine, LoadsInTheBackgroundAndSaysWhenItIsDone)
{
    int completions = 0;
    const auto observation = platform::observeNotification("kCDN_AsynchLoadComplete", [&] { ++completions; });
    engine->loadBuffersAsynchronously({{7, "absent.wav"}, {8, "high.wav"}});
    EXPECT_EQ(engine->asynchLoadProgress(), 0);
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }));
    EXPECT_EQ(engine->asynchLoadProgress(), 1);
    EXPECT_EQ(play(7), CD_SOUND_MUTED);
    play(8);
    EXPECT_NEAR(listen().level(2000), 0.5, 0.01);
}

TEST_F(SoundEngine, ASoundSourceKeepsItsSourceToItselfAndCanBeFaded)
{
    engine->defineSourceGroups({1});
    Ref<CDSoundSource> source = engine->soundSourceForSound(low, 0);
    CCAutoreleasePoolManager::sharedManager()->pop();
    EXPECT_EQ(play(high), CD_SOURCE_NONE);

    auto fader = makeRef<CDSoundSourceFader>(*source, CDInterpolationType::linear, 1, 0.2f);
    fader->setStopTargetWhenComplete(true);
    source->play();
    source->setMute(true);
    fader->modify(0.5);
    EXPECT_TRUE(listen().isSilent());
    source->setMute(false);
    EXPECT_NEAR(listen().level(500), 0.3, 0.01);
    fader->modify(1);
    EXPECT_FALSE(source->isPlaying());

    fader = nullptr;
    source = nullptr;
    play(high);
    EXPECT_NEAR(listen().level(2000), 0.5, 0.01);
}

TEST(FloatInterpolator, FollowsItsCurve)
{
    using enum CDInterpolationType;
    const std::tuple<CDFloatInterpolator, float, float> cases[] = {
        {{linear, 2, 6}, 0.25f, 3},          {{sCurve, 2, 6}, 0.25f, 2.625f}, {{exponential, 2, 6}, 0, 2},
        {{exponential, 2, 6}, 0.9f, 3.996f}, {{exponential, 6, 2}, 0.2f, 3},  {{exponential, 6, 2}, 1.5f, 2},
    };
    for (const auto& [curve, time, expected] : cases)
        EXPECT_NEAR(curve.interpolate(time), expected, 1e-4) << time;
}

} // namespace
} // namespace curtain::test
