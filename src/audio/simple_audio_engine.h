#pragma once

#include <string>

namespace curtain {
class CDSoundSource;
}

namespace curtain_audio {

/// The one interface to music and effects for scripts and the rest of the engine. Paths are resolved through the
/// search paths. The sound system starts with the first call that needs it. Main thread only.
class SimpleAudioEngine {
public:
    static SimpleAudioEngine* sharedEngine();

    /// Stops all sound, unloads it and closes the device; the next call starts afresh. The engine's address stays
    /// good, because scripts keep it.
    static void end();

    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = false);
    /// The flag has no effect: the file stays loaded until another replaces it.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    /// Goes on only after pauseBackgroundMusic.
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying();

    /// The setters keep a volume between 0 and 1, and take NaN for 1.
    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume();
    void setEffectsVolume(float volume);

    /// Answers the effect id, or CD_SOUND_MUTED when the effect is not played. An id names a source, and so comes to
    /// mean a later effect once the rotation of sources has come round.
    unsigned playEffect(const std::string& path, bool loop = false);
    unsigned playEffectWith(const std::string& path, bool loop, float pitch, float pan, float gain);
    void stopEffect(unsigned effectId);
    void pauseEffect(unsigned effectId);
    void resumeEffect(unsigned effectId);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);

    /// Autoreleased; null when the file cannot be played.
    curtain::CDSoundSource* soundSourceForFile(const std::string& path);

    bool mute();
    void setMute(bool mute);
    bool enabled();
    void setEnabled(bool enabled);

private:
    SimpleAudioEngine() = default;
};

} // namespace curtain_audio
