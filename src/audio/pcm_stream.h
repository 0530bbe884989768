#pragma once

#include "platform/audio_mixer.h"
#include "platform/run_loop.h"

namespace curtain {

/// Plays sound that is decoded as it goes, on a mixer of its own, which the effects volume does not reach.
/// It is fed from the run loop, some seconds ahead, so that a long frame leaves no gap.
class PcmStream {
public:
    /// Answers the next 16-bit samples; none at the end.
    using Reader = std::function<platform::Samples()>;

    /// Null when there is no sound output. `finished` comes from the run loop once the last sample has been heard,
    /// and may destroy the stream.
    static std::unique_ptr<PcmStream> open(const platform::PcmFormat& format, Reader reader,
                                           std::function<void()> finished);

    void play();
    void pause();
    bool isPlaying() const { return m_timer.isActive(); }

    /// Drops what has been read and not yet heard. A stream that is playing goes on with what the reader gives next.
    void flush();

    /// Counted from the last flush.
    std::size_t framesPlayed() const { return m_framesDropped + m_source->offset(); }

    void setVolume(float volume) { m_source->setGain(volume); }

private:
    PcmStream() = default;

    void feed();
    bool enqueueNext();
    void tick();

    platform::PcmFormat m_format;
    Reader m_reader;
    std::function<void()> m_finished;
    std::shared_ptr<platform::AudioMixer> m_mixer;
    std::shared_ptr<platform::AudioSource> m_source;
    platform::Timer m_timer;
    std::size_t m_framesDropped = 0;
    bool m_readToEnd = false;
};

} // namespace curtain
