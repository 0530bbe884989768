#pragma once

#include "audio/voice/amr_codec.h"
#include "audio/voice/level_meter.h"
#include "platform/microphone.h"

#include <cstdio>
#include <optional>
#include <string>

namespace curtain {

/// Writes a voice file at a full path. Failures are thrown as CAXException.
class VoiceFileWriter {
public:
    explicit VoiceFileWriter(const std::string& path);

    /// Takes any number of samples, and makes all but the loud ones 6 dB louder.
    void write(const platform::Samples& samples);

    /// Fills the last frame up with silence and writes it.
    void finish();

private:
    void append(ByteView bytes);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
    AmrEncoder m_encoder;
    platform::Samples m_frame;
};

/// Records the microphone into a voice file, from the run loop. Failures are printed and go no further.
class AQRecorder : private MeteredQueue {
public:
    /// Does not start when the file cannot be created. Without a microphone it runs, and the file stays without frames.
    void startRecording(const std::string& path);

    /// Completes the file with all that has been heard.
    void stopRecording();

    bool isRunning() const { return m_file.has_value(); }

    /// Empty unless running.
    const std::string& fileName() const { return m_fileName; }

    /// Null unless the microphone is on.
    const MeteredQueue* queue() const { return m_microphone ? this : nullptr; }

private:
    std::size_t channelCount() const override { return voiceFormat.channels; }
    float averagePower(std::size_t) const override { return m_averagePower; }

    void startMicrophone();
    void takeInput();
    void stopMicrophone();

    std::optional<VoiceFileWriter> m_file;
    std::string m_fileName;
    std::unique_ptr<platform::Microphone> m_microphone;
    platform::Timer m_timer;
    float m_averagePower = silencePower;
};

} // namespace curtain
