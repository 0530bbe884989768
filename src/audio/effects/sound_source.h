#pragma once

#include "audio/effects/sound_engine.h"

namespace curtain {

/// What can be played, paused, stopped and rewound. Each answers whether it worked.
class CDAudioTransportProtocol {
public:
    virtual ~CDAudioTransportProtocol() = default;
    virtual bool play() = 0;
    virtual bool pause() = 0;
    virtual bool stop() = 0;
    virtual bool rewind() = 0;
};

/// Sole control of one source of the effects engine. CDSoundEngine::soundSourceForSound makes them.
class CDSoundSource : public CDAudioInterruptProtocol, public CDAudioTransportProtocol {
public:
    CDSoundSource(CDSoundEngine& engine, std::shared_ptr<platform::AudioSource> voice);

    int soundId() const { return m_soundId; }

    /// Stops the source and gives it another sound. False, with nothing changed, for a sound that is not loaded.
    bool setSoundId(int soundId);
    float durationInSeconds() const;

    /// Muting leaves the gain as it is.
    float gain() const { return m_gain; }
    void setGain(float gain);
    float pitch() const { return m_voice->pitch(); }
    void setPitch(float pitch) { succeeded(m_voice->setPitch(pitch)); }
    float pan() const { return m_voice->pan(); }
    void setPan(float pan) { succeeded(m_voice->setPan(pan)); }
    bool looping() const { return m_voice->looping(); }
    void setLooping(bool looping) { succeeded(m_voice->setLooping(looping)); }

    bool isPlaying() const { return m_voice->isPlaying(); }
    bool play() override;
    bool pause() override { return succeeded(m_voice->pause()); }
    bool stop() override { return succeeded(m_voice->stop()); }
    bool rewind() override { return succeeded(m_voice->rewind()); }

    /// The status of the last operation.
    platform::AudioStatus lastError() const { return m_lastError; }

private:
    void muteChanged() override { setGain(m_gain); }
    void enabledChanged() override;
    bool succeeded(platform::AudioStatus status);

    Weak<CDSoundEngine> m_engine;
    std::shared_ptr<platform::AudioSource> m_voice;
    int m_soundId = -1;
    float m_gain = 1;
    platform::AudioStatus m_lastError = 0;
};

} // namespace curtain
