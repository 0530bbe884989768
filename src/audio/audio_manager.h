#pragma once

#include "audio/effects/sound_engine.h"
#include "audio/music/long_audio_source.h"
#include "platform/audio_session.h"
#include "platform/notifications.h"

#include <array>
#include <functional>

namespace curtain {

/// A platform notification, posted when the shared manager has been made.
constexpr const char* kCDN_AudioManagerInitialised = "kCDN_AudioManagerInitialised";

/// The process-wide entry to sound. It owns the effects engine and two long channels, of which the first plays the
/// background music, and sees them through interruptions. Muting or disabling it does so to all three.
class CDAudioManager : public CDAudioInterruptTargetGroup,
                       public CDLongAudioSourceDelegate,
                       public platform::AudioSessionDelegate {
public:
    enum class Mode { effectsOnly, effectsAndMusic, musicUnlessOtherAudio, mediaPlayback, playAndRecord };

    /// What the long channels do while the application is not active.
    enum class ResignBehavior { doNothing, stopAndResume, stop };

    enum class State { uninitialised, initialising, initialised };

    static CDAudioManager* sharedManager();
    static State sharedManagerState();

    /// The mode that the shared manager is made with.
    static void configure(Mode mode);

    /// Makes the shared manager on a later turn of the run loop; kCDN_AudioManagerInitialised tells when.
    static void initAsynchronously(Mode mode);

    /// Lets go of the shared manager. All sound stops with it.
    static void end();

    ~CDAudioManager() override;

    void setMode(Mode mode);
    bool audioSessionSetActive(bool active);
    bool audioSessionSetCategory(platform::AudioSessionCategory category);
    bool isOtherAudioPlaying() const;
    bool isDeviceMuted() const;

    CDSoundEngine& soundEngine() const { return *m_soundEngine; }

    /// Both are null for a channel other than 0 and 1.
    CDLongAudioSource* audioSourceForChannel(std::size_t channel) const;
    CDLongAudioSource* audioSourceLoad(const std::string& filePath, std::size_t channel);

    CDLongAudioSource& backgroundMusic() const { return *m_channels.front(); }
    void preloadBackgroundMusic(const std::string& filePath) { backgroundMusic().load(filePath); }

    /// While muted, or in a mode without music, this only loads the file.
    void playBackgroundMusic(const std::string& filePath, bool loop);
    void stopBackgroundMusic() { backgroundMusic().stop(); }
    void pauseBackgroundMusic() { backgroundMusic().pause(); }
    void resumeBackgroundMusic();
    void rewindBackgroundMusic() { backgroundMusic().rewind(); }
    bool isBackgroundMusicPlaying() const { return backgroundMusic().isPlaying(); }
    bool willPlayBackgroundMusic() const override { return m_willPlayBackgroundMusic; }
    void setBackgroundMusicCompletionListener(std::function<void()> listener);

    /// With `autoHandle` the manager follows the application's notifications by itself.
    void setResignBehavior(ResignBehavior behavior, bool autoHandle);
    void applicationWillResignActive();
    void applicationDidBecomeActive();
    void applicationWillTerminate() { stopBackgroundMusic(); }

    void beginInterruption() override;

    /// Blocks for up to five seconds while the session refuses to become active.
    void endInterruption() override;

private:
    explicit CDAudioManager(Mode mode);

    void observe(const char* notification, void (CDAudioManager::*handler)());
    void cdAudioSourceDidFinishPlaying(CDLongAudioSource&) override;
    bool mayPlayMusic() const { return m_willPlayBackgroundMusic && !mute(); }

    Ref<CDSoundEngine> m_soundEngine;
    std::array<Ref<CDLongAudioSource>, 2> m_channels;
    std::function<void()> m_completionListener;
    std::vector<platform::Observation> m_observations;
    Mode m_mode = Mode::musicUnlessOtherAudio;
    ResignBehavior m_resignBehavior = ResignBehavior::doNothing;
    bool m_willPlayBackgroundMusic = true;
    bool m_isObservingAppEvents = false;
    bool m_resigned = false;
    bool m_interrupted = false;
};

} // namespace curtain
