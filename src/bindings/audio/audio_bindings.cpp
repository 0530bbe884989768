/*
 * Registers the audio engine with a script module as one chain of entries, each under the name of
 * its C++ method. No constructor is bound, so the entry that yields the engine is sharedEngine.
 */
#include "audio/simple_audio_engine.h"
#include "script/binder/module.h"

namespace curtain {

void bindAudio(Module& lua)
{
    using T = curtain_audio::SimpleAudioEngine;
    // A method given as a template argument must not be overloaded: a second playEffect in the
    // engine, say, would make &T::playEffect ambiguous here. The script name is a separate string,
    // so renaming a C++ method need not disturb scripts, while changing the string does.
    lua.type<T>("SimpleAudioEngine")
        .function<&T::sharedEngine>("sharedEngine")
        .method<&T::preloadBackgroundMusic>("preloadBackgroundMusic")
        .method<&T::playBackgroundMusic>("playBackgroundMusic", defaults(false))
        .method<&T::stopBackgroundMusic>("stopBackgroundMusic", defaults(false))
        .method<&T::pauseBackgroundMusic>("pauseBackgroundMusic")
        .method<&T::resumeBackgroundMusic>("resumeBackgroundMusic")
        .method<&T::rewindBackgroundMusic>("rewindBackgroundMusic")
        .method<&T::willPlayBackgroundMusic>("willPlayBackgroundMusic")
        .method<&T::isBackgroundMusicPlaying>("isBackgroundMusicPlaying")
        .method<&T::getBackgroundMusicVolume>("getBackgroundMusicVolume")
        .method<&T::setBackgroundMusicVolume>("setBackgroundMusicVolume")
        .method<&T::getEffectsVolume>("getEffectsVolume")
        .method<&T::setEffectsVolume>("setEffectsVolume")
        .method<&T::playEffect>("playEffect", defaults(false))
        .method<&T::stopEffect>("stopEffect")
        .method<&T::preloadEffect>("preloadEffect")
        .method<&T::unloadEffect>("unloadEffect")
        .method<&T::pauseEffect>("pauseEffect")
        .method<&T::resumeEffect>("resumeEffect")
        .method<&T::pauseAllEffects>("pauseAllEffects")
        .method<&T::resumeAllEffects>("resumeAllEffects")
        .method<&T::stopAllEffects>("stopAllEffects");
}

} // namespace curtain
