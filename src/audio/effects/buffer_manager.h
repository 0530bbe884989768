#pragma once

#include "audio/effects/sound_engine.h"

namespace curtain {

constexpr int CD_BUFFER_NONE = -1;

/// Gives each file a sound id of the engine, so that it is decoded once.
class CDBufferManager {
public:
    /// The engine has to outlive the manager.
    explicit CDBufferManager(CDSoundEngine& engine)
        : m_engine(engine)
    {
    }

    /// The file's sound id, or CD_BUFFER_NONE. With `create`, a file that is not loaded is tried each time.
    int bufferForFile(const std::string& filePath, bool create);
    void releaseBufferForFile(const std::string& filePath);

private:
    CDSoundEngine& m_engine;
    std::map<std::string, int> m_loadedBuffers;
    std::vector<int> m_freedBuffers;
    int m_nextBufferId = 0;
};

} // namespace curtain
