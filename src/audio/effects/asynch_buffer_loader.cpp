/*
 * Loads sounds in the background: a worker thread decodes file by file and posts each result to
 * the main thread, which alone touches the engine. The list of running loaders owns each loader,
 * and the tasks hold weak pointers, so those that arrive after the list was cleared do nothing.
 */
#include "audio/effects/asynch_buffer_loader.h"

#include "audio/effects/decoded_sound.h"
#include "audio/utilities.h"
#include "base/main_thread.h"
#include "base/shutdown.h"
#include "platform/notifications.h"

namespace curtain {

namespace {

using Loaders = std::vector<std::shared_ptr<CDAsynchBufferLoader>>;

Loaders& runningLoaders()
{
    static auto* instance = new Loaders;
    // Clearing the list destroys the loaders. Each jthread then asks its worker to stop and joins
    // it, which can take as long as the file being decoded.
    static ReusableShutdownHook hook([] { instance->clear(); });
    hook.arm();
    return *instance;
}

} // namespace

void CDAsynchBufferLoader::start(CDSoundEngine& engine, std::vector<CDBufferLoadRequest> requests)
{
    const auto loader = std::make_shared<CDAsynchBufferLoader>(engine, std::move(requests));
    runningLoaders().push_back(loader);
    // The worker gets a bare pointer, since a shared one could make the thread destroy the loader
    // and join itself. m_thread is declared last and so is destroyed first, while the requests are
    // still there.
    loader->m_thread = std::jthread(
        [worker = loader.get(), self = std::weak_ptr(loader)](std::stop_token stop) { worker->decodeAll(stop, self); });
}

CDAsynchBufferLoader::CDAsynchBufferLoader(CDSoundEngine& engine, std::vector<CDBufferLoadRequest> requests)
    : m_engine(&engine)
    , m_requests(std::move(requests))
{
    // Paths are resolved before the thread starts; from then on the requests are only read.
    for (CDBufferLoadRequest& request : m_requests)
        request.filePath = CDUtilities::fullPathFromRelativePath(request.filePath);
}

void CDAsynchBufferLoader::decodeAll(const std::stop_token& stop, const std::weak_ptr<CDAsynchBufferLoader>& self) const
{
    for (std::size_t index = 0; index < m_requests.size() && !stop.stop_requested(); ++index) {
        postToMainThread([self, index, sound = decodeSoundFile(m_requests[index].filePath)] {
            if (const auto loader = self.lock())
                loader->upload(index, sound);
        });
    }
    postToMainThread([self] {
        if (const auto loader = self.lock())
            loader->finish();
    });
}

void CDAsynchBufferLoader::upload(std::size_t index, const DecodedSound& sound)
{
    // A file that could not be decoded arrives as an empty sound and still counts: the first of
    // four requests brings the progress to 0.25 either way.
    m_engine->loadBufferFromData(m_requests[index].soundId, sound.data, sound.format);
    m_engine->setAsynchLoadProgress(static_cast<float>(index + 1) / static_cast<float>(m_requests.size()));
}

void CDAsynchBufferLoader::finish()
{
    // This drops the list's reference; the posted task's own pointer keeps the loader alive for
    // the lines below.
    std::erase_if(runningLoaders(), [this](const auto& loader) { return loader.get() == this; });
    m_engine->setAsynchLoadProgress(1);
    platform::postNotification(kCDN_AsynchLoadComplete);
}

} // namespace curtain
