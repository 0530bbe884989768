#include "audio/sound_test.h"
#include "audio/voice/voice_error.h"
#include "audio/voice/voice_facade.h"
#include "base/notification_center.h"
#include "base/shutdown.h"
#include "support/changed_environment.h"
#include "support/fake_script_engine.h"
#include "support/scoped_setting.h"
#include "support/wait.h"

#include <gtest/gtest-spi.h>

#include <iostream>
#include <thread>

namespace curtain::test {
namespace {

class Voice : public SoundTest {
protected:
    using SoundTest::SoundTest;

    void SetUp() override
    {
        CCNotificationCenter::sharedNotificationCenter()->registerScriptObserver(
            nullptr, FakeScriptEngine::install().handler([this](const ScriptCall&) { ++stops; }), "DIZOrezev_PlayStop");
    }

    void TearDown() override { CCNotificationCenter::purgeNotificationCenter(); }

    /// How many stop notifications there have been, once the player has had the time to post one.
    int settledStops()
    {
        waitFor(platform::Seconds(0.1));
        return stops;
    }

    std::string encode(const platform::Samples& samples)
    {
        VoiceFileWriter writer(path);
        writer.write(samples);
        writer.finish();
        return bundle.read(name);
    }

    const ScopedSetting microphone{"audio.microphoneFile", fixturePath("tone.wav")};
    int stops = 0;
    const std::string name = "语音.amr";
    const std::string path = bundle.path(name);
};

TEST_F(Voice, ARecordedToneIsWhatAnotherEncoderMakesOfIt)
{
    const std::string expected(asText(fixture("recorded.amr")));
    DIZOrezev::s_recordStart(path);
    ASSERT_TRUE(waitUntil([&] { return bundle.read(name).size() >= expected.size(); }));

    DIZOrezev::s_playStart(path);
    const std::string recorded = bundle.read(name);
    EXPECT_EQ(recorded.substr(0, expected.size()), expected);
    EXPECT_EQ(recorded.size() % 14, 6u);
    listen();
    EXPECT_GT(listen().level(500), 0.15);
    waitFor(platform::Seconds(0.1));
    EXPECT_EQ(bundle.read(name), recorded) << "playing has stopped the recording";
}

TEST_F(Voice, StoppingKeepsAllThatWasHeard)
{
    DIZOrezev::s_recordStart(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(110));
    DIZOrezev::s_recordStop();
    EXPECT_GE(bundle.read(name).size(), 6u + 6 * 14);
}

TEST_F(Voice, TheLastFrameIsFilledWithSilenceAndOnlyQuietSamplesAreDoubled)
{
    EXPECT_EQ(encode(platform::Samples(8000)).size(), 706u);

    const auto square = [](std::int16_t height, std::size_t length) {
        platform::Samples samples(length);
        for (std::size_t index = 0; index < 500; ++index)
            samples[index] = static_cast<std::int16_t>(index / 8 % 2 ? height : -height);
        return samples;
    };
    EXPECT_EQ(encode(square(16382, 500)), encode(square(32764, 640)));
    EXPECT_NE(encode(square(16383, 500)), encode(square(32766, 640)));
}

TEST_F(Voice, WithoutItsFileTheMicrophoneStaysOff)
{
    AQRecorder recorder;
    testing::internal::CaptureStderr();
    recorder.startRecording(bundle.path("absent/voice.amr"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Amr file create failed (1)\n");
    EXPECT_FALSE(recorder.isRunning());
    EXPECT_EQ(recorder.queue(), nullptr);
}

TEST_F(Voice, AnotherEncodersFilePlaysAndItsEndIsPostedOnceAfterTheLastSound)
{
    audio.setEffectsVolume(0);
    DIZOrezev::s_playStart(fixturePath("foreign.amr"));
    listen();
    const Heard heard = listen();
    EXPECT_GT(heard.level(500), 0.08);
    EXPECT_LT(heard.level(1000), 0.01);
    listen(0.75);
    EXPECT_EQ(settledStops(), 0);
    listen(0.05);
    EXPECT_TRUE(waitUntil([&] { return stops > 0; }));
    listen(1);
    EXPECT_EQ(settledStops(), 1);
}

TEST_F(Voice, AShortFileEndsTooAndACutFrameIsDropped)
{
    const Bytes whole = fixture("recorded.amr");
    for (const std::size_t size : {6, 6 + 13, 6 + 3 * 14 + 9}) {
        stops = 0;
        DIZOrezev::s_playStart(bundle.write(name, ByteView(whole).first(size)));
        listen(0.065);
        EXPECT_TRUE(waitUntil([&] { return stops == 1; })) << size;
    }
}

TEST_F(Voice, ABadFileAndAPlaybackThatIsCutOffPostNothing)
{
    for (const std::string& bad : {path, bundle.write("wide.amr", "#!AMR-WB\n"), bundle.write("cut.amr", "#!A")}) {
        DIZOrezev::s_playStart(fixturePath("foreign.amr"));
        DIZOrezev::s_playStart(bad);
        EXPECT_TRUE(listen(1.1).isSilent()) << bad;
        EXPECT_EQ(settledStops(), 0) << bad;
    }
}

class NoDevices : public Voice {
protected:
    NoDevices()
        : Voice(platform::AudioDevices::system)
    {
        // With no backend OpenAL finds nothing, whatever this machine has.
        environment.set("ALSOFT_DRIVERS", "none");
    }

    ChangedEnvironment environment;
};

TEST_F(NoDevices, EverythingGoesOnMuted)
{
    // OpenAL takes its backend from the environment once in a process, and the other tests have it take the null one;
    // so this test runs in a process of its own, which shows its failures on its error stream and exits with their
    // count.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto muted = [&] {
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
            EXPECT_EQ(audio.playEffect(fixturePath("tone.wav")), 0xFEEDBABu);
            audio.playBackgroundMusic(fixturePath("tone.wav"), true);
            EXPECT_FALSE(audio.isBackgroundMusicPlaying());
            audio.pauseAllEffects();
            audio.setEffectsVolume(0.5);
            EXPECT_EQ(audio.getEffectsVolume(), 0.5);

            DIZOrezev::s_recordStart(path);
            DIZOrezev::s_playStart(fixturePath("foreign.amr"));
            EXPECT_EQ(bundle.read(name), "#!AMR\n");
            EXPECT_TRUE(waitUntil([&] { return stops == 1; }));
            EXPECT_EQ(log.count("No sound output"), 1);
        }
        for (int failure = 0; failure < failures.size(); ++failure)
            std::cerr << failures.GetTestPartResult(failure);
        return failures.size();
    };
    EXPECT_EXIT(exitProcess(muted()), testing::ExitedWithCode(0), "");
}

TEST(VoiceError, ShowsItsCodeInTheMostReadableForm)
{
    const std::pair<std::int32_t, std::string> cases[] = {
        {-50, "-50"}, {0x666D743F, "'fmt?'"}, {199999, "199999"}, {200000, "0x30d40"}, {-200000, "0xfffcf2c0"}};
    for (const auto& [code, text] : cases)
        EXPECT_EQ(CAXException("", code).formatError(), text);
}

TEST(MeterTable, FollowsTheRootOfTheAmplitude)
{
    const MeterTable table(-80, 400, 2);
    for (const auto& [decibels, level] : {std::pair{-90.f, 0.f}, {-80, 0}, {-40, 0.1001f}, {0, 1}, {3, 1}})
        EXPECT_NEAR(table.levelForDecibels(decibels), level, 1e-4) << decibels;
}

} // namespace
} // namespace curtain::test
