#pragma once

// Where sound goes and where it comes from. Main thread only.

#include <cstddef>
#include <vector>

namespace curtain::platform {

enum class AudioDevices {
    /// The sound card and the microphone.
    system,
    /// Sounds play and end in real time, unheard. The microphone hears the file of the setting "audio.microphoneFile".
    silent,
    /// Like silent, but sounds move on only as renderLoopback takes them.
    loopback,
};

/// Call it once, before the first sound and before any thread starts. A program that does not choose is silent.
void selectAudioDevices(AudioDevices devices);

constexpr int loopbackSampleRate = 44100;

/// The next frames of the loopback device's mix, each a left and a right sample.
std::vector<float> renderLoopback(std::size_t frames);

} // namespace curtain::platform
