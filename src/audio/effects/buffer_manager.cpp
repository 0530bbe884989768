/*
 * Maps file paths to engine sound ids, reusing released ids before counting up to new ones.
 */
#include "audio/effects/buffer_manager.h"

namespace curtain {

int CDBufferManager::bufferForFile(const std::string& filePath, bool create)
{
    if (const auto found = m_loadedBuffers.find(filePath); found != m_loadedBuffers.end())
        return found->second;
    if (!create)
        return CD_BUFFER_NONE;
    if (m_freedBuffers.empty())
        m_freedBuffers.push_back(m_nextBufferId++);
    // The id stays in the free list until the load succeeds, so a failed file uses up none and the
    // next attempt takes the same one.
    const int soundId = m_freedBuffers.back();
    if (!m_engine.loadBuffer(soundId, filePath))
        return CD_BUFFER_NONE;
    m_freedBuffers.pop_back();
    m_loadedBuffers[filePath] = soundId;
    return soundId;
}

void CDBufferManager::releaseBufferForFile(const std::string& filePath)
{
    const auto entry = m_loadedBuffers.extract(filePath);
    if (!entry)
        return;
    m_engine.unloadBuffer(entry.mapped());
    m_freedBuffers.push_back(entry.mapped());
}

} // namespace curtain
