/*
 * Forwards each call of the engine to a music manager, a sound engine or a buffer manager. Small
 * accessors lead to them and build the shared state on first use, so no start call is needed. An
 * effect goes from its path to a full path, then to a buffer id, and then to a source of the sound
 * engine. Ending drops the state, and the next call that needs it builds it again.
 */
#include "audio/simple_audio_engine.h"

#include "audio/audio_manager.h"
#include "audio/effects/buffer_manager.h"
#include "base/shutdown.h"
#include "files/file_utils.h"

#include <algorithm>
#include <optional>

namespace curtain_audio {

using namespace curtain;

namespace {

constexpr int sourceGroup = 0;

struct SoundSystem {
    explicit SoundSystem(CDAudioManager& audioManager)
        : manager(&audioManager)
        , buffers(audioManager.soundEngine())
    {
    }

    // Declared before the buffers: members are destroyed in reverse order, so the manager is still
    // held while the buffers go.
    Ref<CDAudioManager> manager;
    CDBufferManager buffers;
};

std::optional<SoundSystem>& runningSystem()
{
    // Allocated and never deleted, so no destructor of it runs at exit. The state inside goes
    // through the reset in end().
    static auto* instance = new std::optional<SoundSystem>;
    return *instance;
}

SoundSystem& soundSystem()
{
    if (!runningSystem()) {
        CDAudioManager& manager = *CDAudioManager::sharedManager();
        // An observer of the manager's start may have come through here meanwhile.
        if (!runningSystem()) {
            // There is one static hook, armed again with each new state, so a state built after
            // end() is covered as well.
            static ReusableShutdownHook hook(SimpleAudioEngine::end);
            hook.arm();
            runningSystem().emplace(manager);
        }
    }
    return *runningSystem();
}

CDAudioManager& manager()
{
    // The reference holds until end() drops the state, so it is fetched anew for each call and not
    // stored.
    return *soundSystem().manager;
}

CDSoundEngine& effects()
{
    return manager().soundEngine();
}

std::string fullPath(const std::string& path)
{
    return CCFileUtils::sharedFileUtils()->fullPathForFilename(path);
}

int loadEffect(const std::string& path)
{
    return soundSystem().buffers.bufferForFile(fullPath(path), true);
}

float clampVolume(float volume)
{
    // NaN fails the comparison and so gives 1. Otherwise 1.5 gives 1, -0.2 gives 0, and 0.4 stays
    // as it is.
    return volume <= 1 ? std::max(0.0f, volume) : 1;
}

} // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine()
{
    static SimpleAudioEngine instance;
    return &instance;
}

void SimpleAudioEngine::end()
{
    // The state goes first, with its buffers and its hold on the manager, and the manager is ended
    // after it. With nothing running the reset does nothing.
    runningSystem().reset();
    CDAudioManager::end();
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& path)
{
    manager().preloadBackgroundMusic(fullPath(path));
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    manager().playBackgroundMusic(fullPath(path), loop);
}

void SimpleAudioEngine::stopBackgroundMusic(bool)
{
    manager().stopBackgroundMusic();
}

void SimpleAudioEngine::pauseBackgroundMusic()
{
    manager().pauseBackgroundMusic();
}

void SimpleAudioEngine::resumeBackgroundMusic()
{
    manager().resumeBackgroundMusic();
}

void SimpleAudioEngine::rewindBackgroundMusic()
{
    manager().rewindBackgroundMusic();
}

bool SimpleAudioEngine::willPlayBackgroundMusic()
{
    return manager().willPlayBackgroundMusic();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying()
{
    return manager().isBackgroundMusicPlaying();
}

float SimpleAudioEngine::getBackgroundMusicVolume()
{
    return manager().backgroundMusic().volume();
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume)
{
    manager().backgroundMusic().setVolume(clampVolume(volume));
}

float SimpleAudioEngine::getEffectsVolume()
{
    return effects().masterGain();
}

void SimpleAudioEngine::setEffectsVolume(float volume)
{
    effects().setMasterGain(clampVolume(volume));
}

unsigned SimpleAudioEngine::playEffect(const std::string& path, bool loop)
{
    return playEffectWith(path, loop, 1, 0, 1);
}

unsigned SimpleAudioEngine::playEffectWith(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    // Goes through the same loadEffect as preloadEffect, so an effect needs no preload before it
    // is played.
    return effects().playSound(loadEffect(path), sourceGroup, pitch, pan, gain, loop);
}

void SimpleAudioEngine::stopEffect(unsigned effectId)
{
    effects().stopSound(effectId);
}

void SimpleAudioEngine::pauseEffect(unsigned effectId)
{
    effects().pauseSound(effectId);
}

void SimpleAudioEngine::resumeEffect(unsigned effectId)
{
    effects().resumeSound(effectId);
}

void SimpleAudioEngine::stopAllEffects()
{
    effects().stopAllSounds();
}

void SimpleAudioEngine::pauseAllEffects()
{
    effects().pauseAllSounds();
}

void SimpleAudioEngine::resumeAllEffects()
{
    effects().resumeAllSounds();
}

void SimpleAudioEngine::preloadEffect(const std::string& path)
{
    loadEffect(path);
}

void SimpleAudioEngine::unloadEffect(const std::string& path)
{
    soundSystem().buffers.releaseBufferForFile(fullPath(path));
}

CDSoundSource* SimpleAudioEngine::soundSourceForFile(const std::string& path)
{
    return effects().soundSourceForSound(loadEffect(path), sourceGroup);
}

bool SimpleAudioEngine::mute()
{
    return manager().mute();
}

void SimpleAudioEngine::setMute(bool mute)
{
    manager().setMute(mute);
}

bool SimpleAudioEngine::enabled()
{
    return manager().enabled();
}

void SimpleAudioEngine::setEnabled(bool enabled)
{
    manager().setEnabled(enabled);
}

} // namespace curtain_audio
