/*
 * Records mono 16-bit sound, either from an OpenAL capture device or from a sound file paced by
 * the clock. After open has chosen between them and start has been called, the caller polls read,
 * which returns the samples due since the last read without waiting for more.
 */
#include "platform/microphone.h"

#include "base/log.h"
#include "base/saturate.h"
#include "base/settings.h"
#include "platform/linux/audio/openal_device.h"
#include "platform/run_loop.h"
#include "platform/sound_file.h"

#include <AL/al.h>

#include <algorithm>
#include <numeric>

namespace curtain::platform {

namespace {

/// How long the main thread may be busy before sound is lost.
constexpr int keptSeconds = 30;

class DeviceMicrophone : public Microphone {
public:
    explicit DeviceMicrophone(ALCdevice* device)
        : m_device(device, alcCaptureCloseDevice)
    {
    }

    AudioStatus start() override
    {
        alcCaptureStart(m_device.get());
        return alcGetError(m_device.get());
    }

    Samples read() override
    {
        ALCint count = 0;
        // Asking for more samples than are available is an error in OpenAL, so the count is
        // fetched first.
        alcGetIntegerv(m_device.get(), ALC_CAPTURE_SAMPLES, 1, &count);
        Samples samples(static_cast<std::size_t>(count));
        if (count > 0)
            alcCaptureSamples(m_device.get(), samples.data(), count);
        return samples;
    }

private:
    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> m_device;
};

/// Hears a file from its beginning, in real time, and silence after it.
class FileMicrophone : public Microphone {
public:
    FileMicrophone(const std::string& path, int sampleRate)
        : m_sampleRate(sampleRate)
    {
        if (const auto file = SoundFile::open(path)) {
            m_format = file->format();
            m_sound = file->readAll();
        } else if (!path.empty()) {
            // An empty path means that no file was set, and is not logged.
            CCEngineLog("Can not read the microphone file {}", path);
        }
    }

    AudioStatus start() override
    {
        m_startTime = monotonicTime();
        return 0;
    }

    Samples read() override
    {
        // Counted from the start, not from the last read, so rounding does not add up. At 16000
        // Hz, half a second makes 8000 due; if 7200 were already heard, 800 follow.
        const auto due = saturate<std::size_t>((monotonicTime() - m_startTime).count() * m_sampleRate);
        Samples samples;
        while (m_heard < due)
            samples.push_back(sampleAt(m_heard++));
        return samples;
    }

private:
    /// The mean of all channels over the frames that the sample covers, which is filter enough for speech.
    std::int16_t sampleAt(std::size_t index) const
    {
        // From 44100 to 16000 Hz, sample 1 covers frames 2 to 4, as 2.75 and 5.51 round down to 2
        // and 5.
        const std::size_t frame = index * m_format.sampleRate / m_sampleRate;
        // When the file has the lower rate, a sample may span no whole frame; the max gives it
        // one, so the mean never divides by zero.
        const std::size_t nextFrame = std::max(frame + 1, (index + 1) * m_format.sampleRate / m_sampleRate);
        if (nextFrame * m_format.channels > m_sound.size())
            return 0;
        const auto covered =
            std::span(m_sound).subspan(frame * m_format.channels, (nextFrame - frame) * m_format.channels);
        // std::ssize is signed; an unsigned size would spoil the division of a negative sum.
        return static_cast<std::int16_t>(std::accumulate(covered.begin(), covered.end(), 0) / std::ssize(covered));
    }

    int m_sampleRate;
    PcmFormat m_format;
    Samples m_sound;
    Seconds m_startTime = monotonicTime();
    std::size_t m_heard = 0;
};

} // namespace

std::unique_ptr<Microphone> Microphone::open(int sampleRate)
{
    // Silent and loopback both listen to the file.
    if (selectedAudioDevices() != AudioDevices::system)
        return std::make_unique<FileMicrophone>(Settings::shared().text("audio.microphoneFile"), sampleRate);
    // The last argument is the capture buffer's size in samples: 480000 at 16000 Hz.
    ALCdevice* device = alcCaptureOpenDevice(nullptr, sampleRate, AL_FORMAT_MONO16, sampleRate * keptSeconds);
    return device ? std::make_unique<DeviceMicrophone>(device) : nullptr;
}

} // namespace curtain::platform
