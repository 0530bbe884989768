#pragma once

#include "audio/effects/sound_engine.h"

#include <thread>

namespace curtain {

struct DecodedSound;

/// Decodes a list of files on a thread of its own. The sounds, the progress and kCDN_AsynchLoadComplete all arrive on
/// the main thread. A loader keeps itself and its engine alive until it is done, or the process shuts down.
class CDAsynchBufferLoader {
public:
    static void start(CDSoundEngine& engine, std::vector<CDBufferLoadRequest> requests);

    CDAsynchBufferLoader(CDSoundEngine& engine, std::vector<CDBufferLoadRequest> requests);

private:
    void decodeAll(const std::stop_token& stop, const std::weak_ptr<CDAsynchBufferLoader>& self) const;
    void upload(std::size_t index, const DecodedSound& sound);
    void finish();

    Ref<CDSoundEngine> m_engine;
    std::vector<CDBufferLoadRequest> m_requests;
    std::jthread m_thread;
};

} // namespace curtain
