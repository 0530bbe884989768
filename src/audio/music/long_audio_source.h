#pragma once

#include "audio/audio_interrupt.h"

#include <string>

namespace curtain {

class CDLongAudioSource;
class MusicPlayer;

class CDLongAudioSourceDelegate {
public:
    virtual ~CDLongAudioSourceDelegate() = default;
    virtual void cdAudioSourceDidFinishPlaying(CDLongAudioSource&) {}
    virtual void cdAudioSourceFileDidChange(CDLongAudioSource&) {}

    /// Asked for the background music, at the end of an interruption.
    virtual bool willPlayBackgroundMusic() const { return true; }
};

/// A channel that plays one long file at a time. Its volume and loop count carry over from file to file.
class CDLongAudioSource : public CDAudioInterruptProtocol {
public:
    CDLongAudioSource();
    ~CDLongAudioSource() override;

    /// The file that is loaded already is paused and rewound. One that cannot be opened leaves the channel silent.
    void load(const std::string& filePath);
    const std::string& audioSourceFilePath() const { return m_filePath; }
    MusicPlayer* audioSourcePlayer() const { return m_player.get(); }

    void play();
    /// Keeps the position, like pause, but does not count as paused.
    void stop();
    void pause();
    void resume();
    /// Also ends counting as paused, though a paused file stays silent.
    void rewind();
    bool isPlaying() const;
    bool paused() const { return m_paused; }

    /// Stops the channel on the system's behalf; resumeAfterSystemPause goes on if it was playing then.
    void systemPause();
    void resumeAfterSystemPause();

    float volume() const { return m_volume; }
    void setVolume(float volume);

    /// -1 loops for ever.
    std::int64_t numberOfLoops() const { return m_numberOfLoops; }
    void setNumberOfLoops(std::int64_t loops);

    bool backgroundMusic() const { return m_backgroundMusic; }
    void setBackgroundMusic(bool isBackgroundMusic) { m_backgroundMusic = isBackgroundMusic; }

    CDLongAudioSourceDelegate* delegate() const { return m_delegate; }
    void setDelegate(CDLongAudioSourceDelegate* delegate) { m_delegate = delegate; }

    /// For a platform that stops its players during an interruption: plays again, if that is allowed.
    void audioPlayerEndInterruption();

private:
    void muteChanged() override { setVolume(m_volume); }
    void enabledChanged() override;
    void audioPlayerDidFinishPlaying();

    std::unique_ptr<MusicPlayer> m_player;
    std::string m_filePath;
    Weak<CDLongAudioSourceDelegate> m_delegate;
    std::int64_t m_numberOfLoops = 0;
    float m_volume = 1;
    bool m_backgroundMusic = false;
    bool m_paused = false;
    bool m_systemPaused = false;
};

} // namespace curtain
