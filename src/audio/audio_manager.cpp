/*
 * Keeps one shared manager and steers the audio session, the effects engine and two long channels
 * through it. A mode is turned into a session category, and that category decides whether
 * background music may play. Resigning and interruptions each set a flag, and the matching return
 * acts only if it finds the flag set, so repeated or unpaired notifications do nothing. Mode and
 * state live beside the manager, since both are needed before it exists.
 */
#include "audio/audio_manager.h"

#include "base/main_thread.h"
#include "base/shutdown.h"

#include <thread>

namespace curtain {

using platform::AudioSession;
using platform::AudioSessionCategory;

namespace {

constexpr int activationRetries = 10;
constexpr std::chrono::milliseconds activationRetryDelay(500);

struct Shared {
    Ref<CDAudioManager> manager;
    CDAudioManager::Mode mode = CDAudioManager::Mode::musicUnlessOtherAudio;
    CDAudioManager::State state = CDAudioManager::State::uninitialised;
};

// The instance is never deleted, so no static destructor can take it away from code that still
// runs at exit.
Shared& shared()
{
    static auto* instance = new Shared;
    return *instance;
}

/// What is shared is in use from here on. The process's end takes the manager, and leaves the class as it was
/// before its first use, so that it starts again as it first did.
Shared& sharedInUse()
{
    static ReusableShutdownHook hook([] {
        CDAudioManager::end();
        shared().mode = Shared().mode;
        shared().state = Shared().state;
    });
    hook.arm();
    return shared();
}

AudioSessionCategory categoryFor(CDAudioManager::Mode mode)
{
    switch (mode) {
    case CDAudioManager::Mode::effectsOnly:
        return AudioSessionCategory::ambient;
    case CDAudioManager::Mode::effectsAndMusic:
        return AudioSessionCategory::soloAmbient;
    case CDAudioManager::Mode::mediaPlayback:
        return AudioSessionCategory::playback;
    case CDAudioManager::Mode::playAndRecord:
        return AudioSessionCategory::playAndRecord;
    default:
        // Asked afresh on each call, so the same mode can give another category later, once other
        // audio has started or stopped.
        return AudioSession::shared().isOtherAudioPlaying() ? AudioSessionCategory::ambient
                                                            : AudioSessionCategory::soloAmbient;
    }
}

} // namespace

CDAudioManager* CDAudioManager::sharedManager()
{
    if (!shared().manager) {
        // The pointer is stored only after the constructor returns. Calling sharedManager from
        // within the constructor would therefore start a second manager.
        sharedInUse().manager = Ref<CDAudioManager>::adopt(new CDAudioManager(shared().mode));
        // Set before the notification goes out, so that observers already read the final state.
        shared().state = State::initialised;
        platform::postNotification(kCDN_AudioManagerInitialised);
    }
    return shared().manager;
}

CDAudioManager::State CDAudioManager::sharedManagerState()
{
    return shared().state;
}

void CDAudioManager::configure(Mode mode)
{
    sharedInUse().mode = mode;
}

void CDAudioManager::initAsynchronously(Mode mode)
{
    // Only the first request counts: once a manager is on its way or made, the mode passed here is
    // dropped.
    if (shared().state != State::uninitialised)
        return;
    sharedInUse().state = State::initialising;
    configure(mode);
    // If someone calls sharedManager before this runs, the posted call merely finds the manager
    // there.
    postToMainThread(sharedManager);
}

void CDAudioManager::end()
{
    // The stored mode stays, and the next sharedManager call makes a new manager with it.
    shared().manager = nullptr;
}

CDAudioManager::CDAudioManager(Mode mode)
    : m_channels{makeRef<CDLongAudioSource>(), makeRef<CDLongAudioSource>()}
{
    AudioSession::shared().setDelegate(this);
    setMode(mode);
    m_soundEngine = makeRef<CDSoundEngine>();
    addAudioInterruptTarget(*m_soundEngine);
    for (const auto& channel : m_channels)
        addAudioInterruptTarget(*channel);
    backgroundMusic().setBackgroundMusic(true);
    // Only the first channel reports to the manager, so the completion listener hears of
    // background music alone.
    backgroundMusic().setDelegate(this);
    // A play that fails during an interruption ends it: the system does not always report the end.
    observe(kCDN_BadAlContext, &CDAudioManager::endInterruption);
}

CDAudioManager::~CDAudioManager()
{
    stopBackgroundMusic();
    // Someone may have held on to this manager after end() while a newer one took over the
    // session. The check keeps the old one from switching off its successor's sound.
    if (AudioSession::shared().delegate() == this) {
        AudioSession::shared().setDelegate(nullptr);
        audioSessionSetActive(false);
    }
}

void CDAudioManager::setMode(Mode mode)
{
    const AudioSessionCategory category = categoryFor(mode);
    m_mode = mode;
    // Ambient is the category without music. In musicUnlessOtherAudio, for example, another
    // program's sound gives ambient, and playBackgroundMusic then only loads.
    m_willPlayBackgroundMusic = category != AudioSessionCategory::ambient;
    audioSessionSetCategory(category);
}

bool CDAudioManager::audioSessionSetActive(bool active)
{
    return AudioSession::shared().setActive(active);
}

bool CDAudioManager::audioSessionSetCategory(AudioSessionCategory category)
{
    return AudioSession::shared().setCategory(category);
}

bool CDAudioManager::isOtherAudioPlaying() const
{
    return AudioSession::shared().isOtherAudioPlaying();
}

bool CDAudioManager::isDeviceMuted() const
{
    return AudioSession::shared().route().empty();
}

CDLongAudioSource* CDAudioManager::audioSourceForChannel(std::size_t channel) const
{
    return channel < m_channels.size() ? m_channels[channel].get() : nullptr;
}

CDLongAudioSource* CDAudioManager::audioSourceLoad(const std::string& filePath, std::size_t channel)
{
    CDLongAudioSource* source = audioSourceForChannel(channel);
    if (source)
        source->load(filePath);
    return source;
}

void CDAudioManager::playBackgroundMusic(const std::string& filePath, bool loop)
{
    backgroundMusic().load(filePath);
    backgroundMusic().setNumberOfLoops(loop ? -1 : 0);
    if (mayPlayMusic())
        backgroundMusic().play();
}

void CDAudioManager::resumeBackgroundMusic()
{
    // The paused test keeps this from starting music that was stopped or never played.
    if (mayPlayMusic() && backgroundMusic().paused())
        backgroundMusic().resume();
}

void CDAudioManager::setBackgroundMusicCompletionListener(std::function<void()> listener)
{
    m_completionListener = std::move(listener);
}

void CDAudioManager::setResignBehavior(ResignBehavior behavior, bool autoHandle)
{
    m_resignBehavior = behavior;
    // The behaviour is stored in any case. The exchange runs only with autoHandle, so a first call
    // without it leaves a later call free to register; a second call with it adds no second set of
    // observers, and a call without it removes none.
    if (!autoHandle || std::exchange(m_isObservingAppEvents, true))
        return;
    observe(platform::applicationWillResignActiveNotification, &CDAudioManager::applicationWillResignActive);
    observe(platform::applicationDidBecomeActiveNotification, &CDAudioManager::applicationDidBecomeActive);
    observe(platform::applicationWillTerminateNotification, &CDAudioManager::applicationWillTerminate);
}

void CDAudioManager::applicationWillResignActive()
{
    m_resigned = true;
    // Goes round setMode on purpose: m_mode and m_willPlayBackgroundMusic have to survive until
    // the application returns.
    audioSessionSetCategory(AudioSessionCategory::ambient);
    for (const auto& channel : m_channels) {
        if (m_resignBehavior == ResignBehavior::stopAndResume)
            channel->systemPause();
        else if (m_resignBehavior == ResignBehavior::stop)
            channel->stop();
    }
}

void CDAudioManager::applicationDidBecomeActive()
{
    // Becoming active without having resigned changes nothing.
    if (!std::exchange(m_resigned, false))
        return;
    // Chooses the category anew. If other audio began meanwhile in musicUnlessOtherAudio,
    // m_willPlayBackgroundMusic turns false and the channels stay paused below.
    setMode(m_mode);
    if (m_resignBehavior != ResignBehavior::stopAndResume || !m_willPlayBackgroundMusic)
        return;
    for (const auto& channel : m_channels)
        channel->resumeAfterSystemPause();
}

void CDAudioManager::beginInterruption()
{
    if (std::exchange(m_interrupted, true))
        return;
    audioSessionSetActive(false);
    m_soundEngine->setCurrent(false);
}

void CDAudioManager::endInterruption()
{
    if (!std::exchange(m_interrupted, false))
        return;
    // The first try comes without a wait, then up to ten waits of 500 ms are each followed by
    // another: 11 tries in 5 seconds. The engine is made current afterwards even if all of them
    // failed.
    for (int retries = 0; !audioSessionSetActive(true) && retries < activationRetries; ++retries)
        std::this_thread::sleep_for(activationRetryDelay);
    m_soundEngine->setCurrent(true);
}

void CDAudioManager::observe(const char* notification, void (CDAudioManager::*handler)())
{
    // The callback holds a bare pointer to the manager, so the observation is kept as a member and
    // does not outlast it.
    m_observations.push_back(platform::observeNotification(notification, std::bind_front(handler, this)));
}

void CDAudioManager::cdAudioSourceDidFinishPlaying(CDLongAudioSource&)
{
    // A copy, since the listener may replace itself or end the manager.
    if (const auto listener = m_completionListener)
        listener();
}

} // namespace curtain
