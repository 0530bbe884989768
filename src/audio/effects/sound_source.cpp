/*
 * Controls one source that it shares with the engine. The engine is held weakly: once it is gone,
 * new sounds and plays are refused, while pausing and stopping still reach the source.
 */
#include "audio/effects/sound_source.h"

namespace curtain {

CDSoundSource::CDSoundSource(CDSoundEngine& engine, std::shared_ptr<platform::AudioSource> voice)
    : m_engine(&engine)
    , m_voice(std::move(voice))
{
}

bool CDSoundSource::setSoundId(int soundId)
{
    auto buffer = m_engine ? m_engine->bufferOf(soundId) : nullptr;
    if (!buffer || !succeeded(m_voice->setBuffer(std::move(buffer))))
        return false;
    // Changed only after the source has accepted the buffer.
    m_soundId = soundId;
    return true;
}

float CDSoundSource::durationInSeconds() const
{
    return m_engine ? m_engine->bufferDurationInSeconds(m_soundId) : -1;
}

void CDSoundSource::setGain(float gain)
{
    m_gain = gain;
    succeeded(m_voice->setGain(mute() ? 0 : gain));
}

bool CDSoundSource::play()
{
    if (!enabled() || !m_engine)
        return false;
    if (succeeded(m_voice->play()))
        return true;
    m_engine->reportIfNotCurrent();
    return false;
}

void CDSoundSource::enabledChanged()
{
    if (!enabled())
        stop();
}

bool CDSoundSource::succeeded(platform::AudioStatus status)
{
    // Unlike the engine's error code, this one goes back to 0 after a success.
    m_lastError = status;
    return status == 0;
}

} // namespace curtain
