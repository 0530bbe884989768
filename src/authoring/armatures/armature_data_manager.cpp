/*
 * Keeps the armatures read from configuration files, and notes which of those files use each
 * sprite sheet. Immediate and asynchronous loads meet in install(), which alone adds armatures.
 * For the latter a worker only reads the file; the result returns to the main thread, where
 * finishOldest() pairs it with the request that has waited longest.
 */
#include "authoring/armatures/armature_data_manager.h"

#include "base/main_thread.h"
#include "base/shutdown.h"
#include "base/worker_thread.h"
#include "gfx/shared_cache.h"
#include "gfx/sprite_frame_cache.h"

namespace curtain {

namespace {

using Shared = SharedCache<CCArmatureDataManager>;

CCSpriteFrameCache& spriteFrames()
{
    return *CCSpriteFrameCache::sharedSpriteFrameCache();
}

} // namespace

CCArmatureDataManager* CCArmatureDataManager::sharedArmatureDataManager()
{
    return Shared::get(PurgeOrder::Animations, Shared::release);
}

void CCArmatureDataManager::purge()
{
    // Asks for an existing manager, so that purging without one does not create it.
    if (CCArmatureDataManager* manager = Shared::existing()) {
        manager->stopLoading();
        for (const auto& [plist, users] : std::exchange(manager->m_sheets, {}))
            spriteFrames().removeSpriteFramesFromFile(plist);
    }
    Shared::release();
}

// Defined here because destroying the unique_ptr to WorkerThread needs the complete type, which
// the header only declares.
CCArmatureDataManager::CCArmatureDataManager() = default;
CCArmatureDataManager::~CCArmatureDataManager() = default;

void CCArmatureDataManager::addArmatureFileInfo(const std::string& configFile)
{
    load({configFile, std::nullopt, "", nullptr});
}

void CCArmatureDataManager::addArmatureFileInfo(const std::string& image, const std::string& plist,
                                                const std::string& configFile)
{
    load({configFile, plist, image, nullptr});
}

void CCArmatureDataManager::addArmatureFileInfoAsync(const std::string& configFile, ProgressCallback callback)
{
    loadAsync({configFile, std::nullopt, "", std::move(callback)});
}

void CCArmatureDataManager::addArmatureFileInfoAsync(const std::string& image, const std::string& plist,
                                                     const std::string& configFile, ProgressCallback callback)
{
    loadAsync({configFile, plist, image, std::move(callback)});
}

void CCArmatureDataManager::load(const Request& request)
{
    m_autoLoadSpriteFile = !request.plist;
    // A file that was added before is passed on as nullopt, so install() still loads a sheet given
    // with the request but adds no armatures twice.
    install(request, m_loadedFiles.contains(request.configFile) ? std::nullopt : readArmatureFile(request.configFile));
}

void CCArmatureDataManager::install(const Request& request, const std::optional<ArmatureFile>& file)
{
    if (request.plist)
        addSpriteFrameFromFile(*request.plist, request.image, request.configFile);
    // The order matters: a file that could not be read is not marked as loaded, so it can be tried
    // again. The insertion also catches a file that was requested twice before its first read
    // finished; the second result adds nothing.
    if (!file || !m_loadedFiles.insert(request.configFile).second)
        return;
    // A multimap puts a new entry after those with an equal key, which getArmatureData() relies on
    // to find the latest.
    for (CCArmatureData* data : file->armatures)
        m_armatures.emplace(data->name, Entry{data, request.configFile});
    if (request.plist)
        return;
    for (const std::string& plist : file->spriteSheets)
        addSpriteFrameFromFile(plist, "", request.configFile);
}

void CCArmatureDataManager::loadAsync(Request request)
{
    if (m_loadedFiles.contains(request.configFile)) {
        load(request);
        if (request.callback)
            request.callback(progress());
        return;
    }

    if (!m_loader) {
        m_loader = std::make_unique<WorkerThread>();
        // Weak, so that the shutdown hook does not keep the manager alive.
        atShutdown([manager = Weak(this)] {
            if (manager)
                manager->stopLoading();
        });
    }
    m_autoLoadSpriteFile = !request.plist;
    m_loader->post([manager = Weak(this), path = request.configFile] {
        // The manager is held while finishOldest() runs, because the callback made there may purge
        // it.
        postToMainThread([manager, file = readArmatureFile(path)] {
            if (const Ref<CCArmatureDataManager> held = manager.get())
                held->finishOldest(file);
        });
    });
    // Comes last because the job above copies the path out of the request, which this line moves
    // from.
    m_requests.push_back(std::move(request));
}

void CCArmatureDataManager::finishOldest(const std::optional<ArmatureFile>& file)
{
    if (m_requests.empty())
        return;
    // The request leaves the queue and is counted before its callback runs, so the callback sees
    // itself included and may ask for more loads. With three requests the callbacks get 1/3, 2/3
    // and 1; taking the last one sets the count back to 0 for the next batch.
    const Request request = std::move(m_requests.front());
    m_requests.pop_front();
    m_finished = m_requests.empty() ? 0 : m_finished + 1;
    install(request, file);
    if (request.callback)
        request.callback(progress());
}

float CCArmatureDataManager::progress() const
{
    return m_requests.empty() ? 1 : static_cast<float>(m_finished) / static_cast<float>(m_finished + m_requests.size());
}

void CCArmatureDataManager::stopLoading()
{
    m_loader.reset();
    m_requests.clear();
}

void CCArmatureDataManager::addSpriteFrameFromFile(const std::string& plist, const std::string& image,
                                                   const std::string& configFile)
{
    // A set, so a file that adds the same sheet twice is one user and one removal releases it.
    m_sheets[plist].insert(configFile);
    if (image.empty())
        spriteFrames().addSpriteFramesWithFile(plist);
    else
        spriteFrames().addSpriteFramesWithFile(plist, image);
}

void CCArmatureDataManager::removeArmatureFileInfo(const std::string& configFile)
{
    m_loadedFiles.erase(configFile);
    // An armature of the same name from another file comes to light again: if a and then b both
    // define "hero", removing b makes getArmatureData() return that of a.
    std::erase_if(m_armatures, [&](const auto& named) { return named.second.configFile == configFile; });
    for (auto& [plist, users] : m_sheets) {
        if (users.erase(configFile) > 0 && users.empty())
            spriteFrames().removeSpriteFramesFromFile(plist);
    }
    // Emptied sheets are erased only now, since erasing them inside the loop above would
    // invalidate its iterator.
    std::erase_if(m_sheets, [](const auto& sheet) { return sheet.second.empty(); });
}

CCArmatureData* CCArmatureDataManager::getArmatureData(const std::string& name) const
{
    const auto [first, last] = m_armatures.equal_range(name);
    // The empty range has to be ruled out first, or std::prev would step to an entry of another
    // name or before the beginning.
    return first == last ? nullptr : std::prev(last)->second.data.get();
}

} // namespace curtain
