/*
 * Plays short effects on a pool of mixer sources, dealt out in consecutive runs to numbered
 * groups. A play looks up the buffer of its sound id, takes the next source its group can spare,
 * sets it up and starts it; the source's name then serves as the effect id for later control. The
 * pool is filled once, in the constructor, and must not be resized afterwards, as the groups hold
 * spans into it. Without a mixer there are neither sources nor buffers, so nothing can be played.
 */
#include "audio/effects/sound_engine.h"

#include "audio/effects/asynch_buffer_loader.h"
#include "audio/effects/decoded_sound.h"
#include "audio/effects/sound_source.h"
#include "audio/utilities.h"
#include "platform/notifications.h"

#include <algorithm>

namespace curtain {

using platform::AudioSource;

namespace {

constexpr std::size_t mostSources = 1000;
constexpr std::int64_t bufferGrowth = 16;

int mixerSampleRate = 44100;

// Only a paused voice is started, so resuming everything leaves stopped and finished voices
// silent.
void resume(AudioSource& voice)
{
    if (voice.state() == AudioSource::State::paused)
        voice.play();
}

} // namespace

void CDSoundEngine::setMixerSampleRate(int sampleRate)
{
    mixerSampleRate = sampleRate;
}

CDSoundEngine::CDSoundEngine()
    : m_mixer(platform::AudioMixer::open(mixerSampleRate))
{
    if (!functioning())
        return;
    createSources();
    defineSourceGroups({sourceTotal()});
    if (!m_sources.empty()) {
        AudioSource& probe = *m_sources.front().voice;
        probe.setGain(0.7f);
        m_getGainWorks = probe.gain() == 0.7f;
    }
}

CDSoundEngine::~CDSoundEngine()
{
    // A CDSoundSource may outlive the engine, and its sound must not.
    setCurrent(true);
    stopAllSounds();
}

void CDSoundEngine::createSources()
{
    while (m_sources.size() < mostSources) {
        auto voice = AudioSource::create(m_mixer);
        if (!voice)
            return;
        m_sources.push_back({std::move(voice)});
    }
}

bool CDSoundEngine::loadBuffer(int soundId, const std::string& filePath)
{
    if (!functioning())
        return false;
    // A file that fails to decode arrives as empty data, which still unloads whatever the id held
    // before.
    const DecodedSound sound = decodeSoundFile(CDUtilities::fullPathFromRelativePath(filePath));
    return loadBufferFromData(soundId, sound.data, sound.format);
}

bool CDSoundEngine::loadBufferFromData(int soundId, ByteView data, const platform::PcmFormat& format)
{
    if (soundId < 0 || !functioning())
        return false;
    // Grown first, as unloadBuffer refuses ids at or above the total. Id 70 gives (70 / 16 + 1) *
    // 16 = 80. The 64-bit growth constant keeps the largest int id from overflowing.
    m_bufferTotal = std::max(m_bufferTotal, (soundId / bufferGrowth + 1) * bufferGrowth);
    if (!unloadBuffer(soundId) || data.empty())
        return false;
    auto buffer = std::make_shared<platform::AudioBuffer>(m_mixer);
    if (!succeeded(buffer->fill(format, data)))
        return false;
    m_buffers[soundId] = std::move(buffer);
    return true;
}

bool CDSoundEngine::unloadBuffer(int soundId)
{
    if (soundId < 0 || soundId >= m_bufferTotal)
        return false;
    // The local pointer keeps the buffer alive past the erase, so that the sources can still be
    // compared with it. An id in range that holds nothing counts as unloaded.
    const auto buffer = bufferOf(soundId);
    if (!buffer)
        return true;
    m_buffers.erase(soundId);
    bool detached = true;
    // Goes on after a failure, so that the other sources still let go. The id is gone by then,
    // even when the answer is false.
    for (const Source& source : m_sources) {
        if (source.voice->uses(*buffer))
            detached &= succeeded(source.voice->setBuffer(nullptr));
    }
    return detached;
}

void CDSoundEngine::loadBuffersAsynchronously(std::vector<CDBufferLoadRequest> requests)
{
    // Reset before the loader starts, so that the figure of an earlier load is not taken for this
    // one's.
    m_asynchLoadProgress = 0;
    CDAsynchBufferLoader::start(*this, std::move(requests));
}

float CDSoundEngine::bufferDurationInSeconds(int soundId) const
{
    const auto buffer = bufferOf(soundId);
    return buffer ? static_cast<float>(buffer->frames()) / static_cast<float>(buffer->format().sampleRate) : -1;
}

int CDSoundEngine::bufferSizeInBytes(int soundId) const
{
    const auto buffer = bufferOf(soundId);
    return buffer ? static_cast<int>(buffer->sizeInBytes()) : -1;
}

int CDSoundEngine::bufferFrequencyInHertz(int soundId) const
{
    const auto buffer = bufferOf(soundId);
    return buffer ? buffer->format().sampleRate : -1;
}

unsigned CDSoundEngine::playSound(int soundId, int sourceGroupId, float pitch, float pan, float gain, bool loop)
{
    // An unknown group passes this test, so that it answers CD_SOURCE_NONE from takeSource rather
    // than counting as disabled.
    if (!enabled() || !validateBufferId(soundId) || (isGroup(sourceGroupId) && !sourceGroupEnabled(sourceGroupId)))
        return CD_SOUND_MUTED;
    const Source* source = takeSource(sourceGroupId);
    if (!source)
        return CD_SOURCE_NONE;
    AudioSource& voice = *source->voice;
    voice.setBuffer(bufferOf(soundId));
    voice.setPitch(pitch);
    voice.setLooping(loop);
    voice.setGain(gain);
    voice.setPan(pan);
    // The name belongs to the source, not to this play: an old id reaches whatever the source
    // plays now.
    if (succeeded(voice.play()))
        return voice.name();
    reportIfNotCurrent();
    return CD_SOURCE_NONE;
}

void CDSoundEngine::stopSound(unsigned effectId)
{
    if (AudioSource* voice = voiceOf(effectId))
        voice->stop();
}

void CDSoundEngine::pauseSound(unsigned effectId)
{
    if (AudioSource* voice = voiceOf(effectId))
        voice->pause();
}

void CDSoundEngine::resumeSound(unsigned effectId)
{
    if (AudioSource* voice = voiceOf(effectId))
        resume(*voice);
}

void CDSoundEngine::stopAllSounds()
{
    for (const Source& source : m_sources)
        source.voice->stop();
}

void CDSoundEngine::pauseAllSounds()
{
    for (const Source& source : m_sources)
        source.voice->pause();
}

void CDSoundEngine::resumeAllSounds()
{
    for (const Source& source : m_sources)
        resume(*source.voice);
}

void CDSoundEngine::stopSourceGroup(int sourceGroupId)
{
    if (!isGroup(sourceGroupId))
        return;
    for (const Source& source : m_groups[sourceGroupId].sources)
        source.voice->stop();
}

CDSoundSource* CDSoundEngine::soundSourceForSound(int soundId, int sourceGroupId)
{
    Source* source = takeSource(sourceGroupId);
    if (!source)
        return nullptr;
    auto sound = makeRef<CDSoundSource>(*this, source->voice);
    // The source is not yet marked as owned, so on failure it simply stays in the rotation.
    if (!sound->setSoundId(soundId))
        return nullptr;
    // The source may still carry the settings of whatever played on it last.
    sound->setPitch(1);
    sound->setPan(0);
    sound->setGain(1);
    sound->setLooping(false);
    source->owner = sound.get();
    return sound.autorelease();
}

// With 32 sources, the counts {8, 30, 5} give groups of 8, 24 and 0. Each count makes a group,
// even an empty one, so that group ids match positions in the list. A negative count is taken as
// 0. New groups start enabled and interruptible, whatever the old ones were.
void CDSoundEngine::defineSourceGroups(const std::vector<int>& counts)
{
    stopAllSounds();
    m_groups.clear();
    std::span<Source> left = m_sources;
    for (const int count : counts) {
        const std::size_t granted = std::min<std::size_t>(std::max(count, 0), left.size());
        m_groups.push_back({left.first(granted)});
        left = left.subspan(granted);
    }
}

void CDSoundEngine::setSourceGroupNonInterruptible(int sourceGroupId, bool isNonInterruptible)
{
    if (isGroup(sourceGroupId))
        m_groups[sourceGroupId].nonInterruptible = isNonInterruptible;
}

void CDSoundEngine::setSourceGroupEnabled(int sourceGroupId, bool enabled)
{
    if (!isGroup(sourceGroupId))
        return;
    m_groups[sourceGroupId].enabled = enabled;
    if (!enabled)
        stopSourceGroup(sourceGroupId);
}

bool CDSoundEngine::sourceGroupEnabled(int sourceGroupId) const
{
    return isGroup(sourceGroupId) && m_groups[sourceGroupId].enabled;
}

void CDSoundEngine::setMasterGain(float gain)
{
    m_masterGain = gain;
    applyGain();
}

void CDSoundEngine::setCurrent(bool current)
{
    if (!functioning())
        return;
    m_mixer->setCurrent(current);
    if (current)
        applyGain(); // It may have been set during the interruption.
}

void CDSoundEngine::enabledChanged()
{
    if (!enabled())
        stopAllSounds();
}

void CDSoundEngine::applyGain()
{
    if (functioning())
        m_mixer->setGain(mute() ? 0 : m_masterGain);
}

// Keeps the last failure: a later success does not reset the code to 0.
bool CDSoundEngine::succeeded(platform::AudioStatus status)
{
    if (status != 0)
        m_lastErrorCode = status;
    return status == 0;
}

void CDSoundEngine::reportIfNotCurrent() const
{
    if (!isCurrent())
        platform::postNotification(kCDN_BadAlContext);
}

std::shared_ptr<platform::AudioBuffer> CDSoundEngine::bufferOf(int soundId) const
{
    const auto found = m_buffers.find(soundId);
    return found == m_buffers.end() ? nullptr : found->second;
}

// Goes round the group at most once. `next` moves past skipped sources too, so the following
// search starts after the one handed out: in a group of 4 with `next` at 3 and source 3 owned,
// source 0 is returned and `next` becomes 1. Owned sources are passed over even in an
// interruptible group. An empty group never reaches the modulo.
CDSoundEngine::Source* CDSoundEngine::takeSource(int sourceGroupId)
{
    if (!isGroup(sourceGroupId))
        return nullptr;
    Group& group = m_groups[sourceGroupId];
    for (std::size_t tries = 0; tries < group.sources.size(); ++tries) {
        Source& source = group.sources[group.next];
        group.next = (group.next + 1) % group.sources.size();
        if (!source.owner && !(group.nonInterruptible && source.voice->isPlaying()))
            return &source;
    }
    return nullptr;
}

AudioSource* CDSoundEngine::voiceOf(unsigned effectId) const
{
    const auto found = std::find_if(m_sources.begin(), m_sources.end(),
                                    [&](const Source& source) { return source.voice->name() == effectId; });
    return found == m_sources.end() ? nullptr : found->voice.get();
}

} // namespace curtain
