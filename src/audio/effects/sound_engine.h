#pragma once

#include "audio/audio_interrupt.h"
#include "platform/audio_mixer.h"

#include <map>
#include <string>

namespace curtain {

class CDSoundSource;

/// What a play answers in place of an effect id: the effect was not played; no source could play it.
constexpr unsigned CD_SOUND_MUTED = 0xFEEDBAB;
constexpr unsigned CD_SOURCE_NONE = 0xFEEDFAC;

/// Platform notifications: a play failed while the mixer was not current; an asynchronous load has ended.
constexpr const char* kCDN_BadAlContext = "kCDN_BadAlContext";
constexpr const char* kCDN_AsynchLoadComplete = "kCDN_AsynchLoadComplete";

struct CDBufferLoadRequest {
    int soundId = 0;
    std::string filePath;
};

/// Plays short effects. Sounds are loaded under ids that the caller chooses, and each play takes the next source of a
/// group in rotation, cutting off whatever that source still plays.
class CDSoundEngine : public CDAudioInterruptProtocol {
public:
    /// For the engines made from now on.
    static void setMixerSampleRate(int sampleRate);

    /// Starts with one group, 0, of all sources.
    CDSoundEngine();
    ~CDSoundEngine() override;

    /// False when there is no sound output: then nothing loads or plays.
    bool functioning() const { return m_mixer != nullptr; }
    platform::AudioMixer* openALContext() const { return m_mixer.get(); }
    platform::AudioStatus lastErrorCode() const { return m_lastErrorCode; }
    bool getGainWorks() const { return m_getGainWorks; }

    bool loadBuffer(int soundId, const std::string& filePath);
    bool loadBufferFromData(int soundId, ByteView data, const platform::PcmFormat& format);
    bool unloadBuffer(int soundId);
    void loadBuffersAsynchronously(std::vector<CDBufferLoadRequest> requests);
    float asynchLoadProgress() const { return m_asynchLoadProgress; }
    void setAsynchLoadProgress(float progress) { m_asynchLoadProgress = progress; }

    bool validateBufferId(int soundId) const { return m_buffers.contains(soundId); }

    /// Each is -1 for a sound that is not loaded.
    float bufferDurationInSeconds(int soundId) const;
    int bufferSizeInBytes(int soundId) const;
    int bufferFrequencyInHertz(int soundId) const;

    /// Answers the effect id, which names the source, or one of the two markers.
    unsigned playSound(int soundId, int sourceGroupId, float pitch, float pan, float gain, bool loop);

    void stopSound(unsigned effectId);
    void pauseSound(unsigned effectId);
    void resumeSound(unsigned effectId);
    void stopAllSounds();
    void pauseAllSounds();
    void resumeAllSounds();
    void stopSourceGroup(int sourceGroupId);

    /// Takes a source out of the rotation for as long as the autoreleased answer lives. Null when none can be had.
    CDSoundSource* soundSourceForSound(int soundId, int sourceGroupId);

    /// Stops all sounds and deals the sources out anew, in order, for as far as they go.
    void defineSourceGroups(const std::vector<int>& counts);
    int sourceTotal() const { return static_cast<int>(m_sources.size()); }
    int sourceGroupTotal() const { return static_cast<int>(m_groups.size()); }

    /// A non-interruptible group passes over the sources that are playing.
    void setSourceGroupNonInterruptible(int sourceGroupId, bool isNonInterruptible);
    void setSourceGroupEnabled(int sourceGroupId, bool enabled);
    bool sourceGroupEnabled(int sourceGroupId) const;

    /// Scales all effects. Muting leaves it as it is.
    float masterGain() const { return m_masterGain; }
    void setMasterGain(float gain);

    /// An engine that is interrupted plays nothing new, until it is made current again.
    bool isCurrent() const { return m_mixer && m_mixer->isCurrent(); }
    void setCurrent(bool current);

private:
    friend class CDSoundSource;

    struct Source {
        std::shared_ptr<platform::AudioSource> voice;
        Weak<CDSoundSource> owner;
    };

    struct Group {
        std::span<Source> sources;
        std::size_t next = 0;
        bool enabled = true;
        bool nonInterruptible = false;
    };

    void muteChanged() override { applyGain(); }
    void enabledChanged() override;

    void createSources();
    void applyGain();
    bool succeeded(platform::AudioStatus status);
    void reportIfNotCurrent() const;

    std::shared_ptr<platform::AudioBuffer> bufferOf(int soundId) const;
    bool isGroup(int sourceGroupId) const { return sourceGroupId >= 0 && sourceGroupId < sourceGroupTotal(); }
    Source* takeSource(int sourceGroupId);
    platform::AudioSource* voiceOf(unsigned effectId) const;

    std::shared_ptr<platform::AudioMixer> m_mixer;
    std::vector<Source> m_sources;
    std::vector<Group> m_groups;
    std::map<int, std::shared_ptr<platform::AudioBuffer>> m_buffers;
    std::int64_t m_bufferTotal = 64;
    float m_masterGain = 1;
    float m_asynchLoadProgress = 0;
    platform::AudioStatus m_lastErrorCode = 0;
    bool m_getGainWorks = false;
};

} // namespace curtain
