#pragma once

#include "audio/simple_audio_engine.h"
#include "platform/audio_devices.h"
#include "support/files/test_bundle.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace curtain::test {

/// A stretch of a sine wave at half of full scale.
struct Note {
    double hertz;
    double seconds;
};

struct WavFormat {
    int sampleRate = 44100;
    int channels = 2;
    int bits = 16;
};

/// A WAV file of the notes, one after another.
Bytes wavOf(std::initializer_list<Note> notes, WavFormat format = {});

/// The full path of a file of tests/audio/data.
std::string fixturePath(const std::string& name);
Bytes fixture(const std::string& name);

/// What came out of the speakers.
struct Heard {
    enum Side { left, right };

    /// The amplitude at one frequency, where 1 is full scale.
    double level(double hertz, Side side = left) const;
    bool isSilent() const;

    std::vector<float> mix;
};

/// Sound goes to the loopback device, where it moves on only while the test listens.
class SoundTest : public testing::Test {
protected:
    explicit SoundTest(platform::AudioDevices devices = platform::AudioDevices::loopback);
    ~SoundTest() override;

    /// Lets the time pass. The first 10 ms, in which changes of volume settle, are left out of the answer.
    static Heard listen(double seconds = 0.11);

    LogCapture log;
    TestBundle bundle;
    curtain_audio::SimpleAudioEngine& audio = *curtain_audio::SimpleAudioEngine::sharedEngine();
};

} // namespace curtain::test
