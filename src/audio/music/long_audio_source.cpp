/*
 * Puts pause states, muting and delegate calls around one MusicPlayer, which `load` replaces when
 * the path changes. Volume, loop count and pause flags are kept here, so they can be set before a
 * file is loaded and outlast each player.
 */
#include "audio/music/long_audio_source.h"

#include "audio/music/music_player.h"
#include "audio/utilities.h"

namespace curtain {

// Defined here because destroying the unique_ptr needs the complete MusicPlayer, which the header
// only declares.
CDLongAudioSource::CDLongAudioSource() = default;
CDLongAudioSource::~CDLongAudioSource() = default;

void CDLongAudioSource::load(const std::string& filePath)
{
    if (m_player && filePath == m_filePath) {
        pause();
        rewind();
        return;
    }
    m_filePath = filePath;
    m_player =
        MusicPlayer::open(CDUtilities::fullPathFromRelativePath(filePath), [this] { audioPlayerDidFinishPlaying(); });
    // The new player starts with its own defaults, so the kept settings are handed over again.
    setVolume(m_volume);
    setNumberOfLoops(m_numberOfLoops);
    if (m_player && m_delegate)
        m_delegate->cdAudioSourceFileDidChange(*this);
}

void CDLongAudioSource::play()
{
    if (!enabled())
        return;
    m_systemPaused = false;
    resume();
}

void CDLongAudioSource::stop()
{
    pause();
    m_paused = false;
}

void CDLongAudioSource::pause()
{
    m_paused = true;
    if (m_player)
        m_player->pause();
}

void CDLongAudioSource::resume()
{
    m_paused = false;
    if (m_player)
        m_player->play();
}

void CDLongAudioSource::rewind()
{
    m_paused = false;
    if (m_player)
        m_player->rewind();
}

bool CDLongAudioSource::isPlaying() const
{
    return m_player && m_player->isPlaying();
}

void CDLongAudioSource::systemPause()
{
    // Must be read before the stop, after which it would be false.
    m_systemPaused = isPlaying();
    stop();
}

void CDLongAudioSource::resumeAfterSystemPause()
{
    if (std::exchange(m_systemPaused, false))
        resume();
}

void CDLongAudioSource::setVolume(float volume)
{
    m_volume = volume;
    if (m_player)
        m_player->setVolume(mute() ? 0 : volume);
}

void CDLongAudioSource::setNumberOfLoops(std::int64_t loops)
{
    m_numberOfLoops = loops;
    if (m_player)
        m_player->setNumberOfLoops(loops);
}

void CDLongAudioSource::audioPlayerEndInterruption()
{
    const bool barred = m_backgroundMusic && m_delegate && !m_delegate->willPlayBackgroundMusic();
    if (m_player && !barred)
        m_player->play();
}

void CDLongAudioSource::enabledChanged()
{
    if (enabled())
        return;
    // Paused first, since a playing file would go on from the beginning after a rewind.
    pause();
    rewind();
}

void CDLongAudioSource::audioPlayerDidFinishPlaying()
{
    // The delegate may drop the last reference to this channel during the call.
    const Ref<CDLongAudioSource> held = this;
    if (m_delegate)
        m_delegate->cdAudioSourceDidFinishPlaying(*this);
}

} // namespace curtain
