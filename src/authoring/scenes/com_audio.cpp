/*
 * Preloads and plays one sound file through the shared engine. A preload also replaces m_file and
 * turns m_loop off, so a loop has to be set after preloading and before playing.
 */
#include "authoring/scenes/com_audio.h"

#include "audio/simple_audio_engine.h"

namespace curtain {

using curtain_audio::SimpleAudioEngine;

void CCComAudio::preloadBackgroundMusic(const std::string& file)
{
    SimpleAudioEngine::sharedEngine()->preloadBackgroundMusic(file);
    m_file = file;
    m_loop = false;
}

void CCComAudio::preloadEffect(const std::string& file)
{
    SimpleAudioEngine::sharedEngine()->preloadEffect(file);
    m_file = file;
    m_loop = false;
}

void CCComAudio::playBackgroundMusic()
{
    SimpleAudioEngine::sharedEngine()->playBackgroundMusic(m_file, m_loop);
}

unsigned CCComAudio::playEffect()
{
    return SimpleAudioEngine::sharedEngine()->playEffect(m_file, m_loop);
}

} // namespace curtain
