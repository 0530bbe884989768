/*
 * Finds or loads textures by path, at once or in the background. A direct load picks its decoder
 * by the file name and stores the result before returning it. A background load queues its
 * callbacks in m_requests while the loader decodes, and a step on the frame scheduler later pairs
 * each result with the oldest request, makes the texture on the main thread and calls back. That
 * step is scheduled only while requests wait, and the loader and the queue are dropped together.
 */
#include "gfx/texture_cache.h"

#include "base/scheduler.h"
#include "base/shutdown.h"
#include "files/file_utils.h"
#include "gfx/file_name.h"
#include "gfx/image_loader.h"
#include "gfx/shared_cache.h"

namespace curtain {

namespace {

using Shared = SharedCache<CCTextureCache>;

struct Extension {
    std::string_view text;
    CCImage::Format format;
};

constexpr Extension kExtensions[] = {
    {".png", CCImage::kFmtPng},  {".jpg", CCImage::kFmtJpg},   {".jpeg", CCImage::kFmtJpg},
    {".tif", CCImage::kFmtTiff}, {".webp", CCImage::kFmtWebp},
};

/// The background loader takes these spellings and no others.
constexpr Extension kAsyncExtensions[] = {
    {".jpg", CCImage::kFmtJpg},   {".jpeg", CCImage::kFmtJpg},  {".png", CCImage::kFmtPng},
    {".PNG", CCImage::kFmtPng},   {".tiff", CCImage::kFmtTiff}, {".TIFF", CCImage::kFmtTiff},
    {".webp", CCImage::kFmtWebp}, {".WEBP", CCImage::kFmtWebp},
};

// The first entry that matches decides. Without a match addImage still tries the file as
// kFmtUnKnown, while addImageAsync refuses it.
CCImage::Format formatOf(const std::string& path, std::span<const Extension> extensions, auto nameHolds)
{
    for (const auto& [text, format] : extensions) {
        if (nameHolds(path, text))
            return format;
    }
    return CCImage::kFmtUnKnown;
}

std::string fullPathOf(const std::string& name)
{
    return CCFileUtils::sharedFileUtils()->fullPathForFilename(name);
}

Ref<CCTexture2D> textureOf(const CCImage* image)
{
    auto texture = makeRef<CCTexture2D>();
    return texture->initWithImage(image) ? texture : nullptr;
}

void removeIf(CCDictionary& textures, auto matches)
{
    for (auto next = textures.begin(); next != textures.end();) {
        // Steps on before the removal, so that the walk never continues from an entry that is
        // gone.
        const CCDictElement& entry = *next++;
        if (matches(entry.getObject()))
            textures.removeObjectForElement(&entry);
    }
}

// Kept apart from the cache, so that the scheduler can be set before a cache exists. The Weak is
// never destroyed, and so stays usable while statics are torn down.
Weak<CCScheduler>& frameScheduler()
{
    static auto* scheduler = new Weak<CCScheduler>;
    return *scheduler;
}

} // namespace

CCTextureCache* CCTextureCache::sharedTextureCache()
{
    if (!Shared::existing()) {
        addPurgeHook(Purge::CachedData, PurgeOrder::Textures, [] {
            if (CCTextureCache* cache = Shared::existing())
                cache->removeUnusedTextures();
        });
    }
    return Shared::get(PurgeOrder::Textures, purgeSharedTextureCache);
}

void CCTextureCache::purgeSharedTextureCache()
{
    // Keeps the cache alive past the release. Someone else may hold it too, so its loading has to
    // be stopped explicitly.
    const Ref<CCTextureCache> cache = Shared::existing();
    Shared::release();
    if (cache)
        cache->stopLoading();
}

void CCTextureCache::setScheduler(CCScheduler* scheduler)
{
    frameScheduler() = scheduler;
    // An idle cache has no step to move. With null, waiting requests stay queued until a scheduler
    // is set or another request schedules the step.
    if (CCTextureCache* cache = Shared::existing(); cache && !cache->m_requests.empty())
        cache->scheduleCompletion(scheduler);
}

// Defined here because destroying m_loader needs the complete ImageLoader, which the header only
// declares.
CCTextureCache::CCTextureCache() = default;
CCTextureCache::~CCTextureCache() = default;

CCTexture2D* CCTextureCache::addImage(const std::string& path)
{
    const std::string fullPath = fullPathOf(path);
    if (auto* cached = m_textures.get<CCTexture2D>(fullPath))
        return cached;
    if (fileNameHoldsInAnyCase(fullPath, ".pvr"))
        return addPVRImage(fullPath);
    if (fileNameHoldsInAnyCase(fullPath, ".pkm"))
        return addETCImage(fullPath);

    CCImage image;
    if (!image.initWithImageFile(fullPath, formatOf(fullPath, kExtensions, fileNameHoldsInAnyCase)))
        return nullptr;
    const Ref<CCTexture2D> texture = textureOf(&image);
    m_textures.setObject(texture, fullPath);
    return texture;
}

CCTexture2D* CCTextureCache::addPVRImage(const std::string& path)
{
    return addContainer(path, &CCTexture2D::initWithPVRFile);
}

CCTexture2D* CCTextureCache::addETCImage(const std::string& path)
{
    return addContainer(path, &CCTexture2D::initWithETCFile);
}

// The key is the path as given, but the file is read from its full path. From addImage the two
// agree. A short name given to addPVRImage directly is not found by textureForKey, which looks
// under the full path, if that differs.
CCTexture2D* CCTextureCache::addContainer(const std::string& path, bool (CCTexture2D::*init)(const std::string&))
{
    if (auto* cached = m_textures.get<CCTexture2D>(path))
        return cached;
    CCTexture2D* texture = createWith(init, fullPathOf(path));
    m_textures.setObject(texture, path);
    return texture;
}

CCTexture2D* CCTextureCache::addUIImage(const CCImage* image, const char* key)
{
    if (!key)
        return textureOf(image).detach();
    if (CCTexture2D* cached = textureForKey(key))
        return cached;
    CCTexture2D* texture = textureOf(image).autorelease();
    m_textures.setObject(texture, fullPathOf(key));
    return texture;
}

void CCTextureCache::addImageAsync(const std::string& path, ScriptHandler handler)
{
    addImageAsync(path, [handler = std::move(handler)](CCTexture2D* texture) {
        if (handler && scriptEngine())
            scriptEngine()->executeEvent(handler.id(), "addImageAsync", texture, "CCTexture2D");
    });
}

void CCTextureCache::addImageAsync(const std::string& path, LoadCallback callback, std::function<void()> failed)
{
    const std::string fullPath = fullPathOf(path);
    // Held, since the callback may remove the texture from the cache.
    if (const Ref<CCTexture2D> cached = m_textures.get<CCTexture2D>(fullPath)) {
        if (callback)
            callback(cached);
        return;
    }
    const CCImage::Format format = formatOf(fullPath, kAsyncExtensions, fileNameHolds);
    if (format == CCImage::kFmtUnKnown) {
        if (failed)
            failed();
        return;
    }

    if (!m_loader) {
        m_loader = std::make_unique<ImageLoader>();
        atShutdown([cache = Weak(this)] {
            if (const Ref<CCTextureCache> held = cache.get())
                held->stopLoading();
        });
    }
    // A result does not say which file it belongs to, so each request to the loader needs exactly
    // one entry in m_requests, in the same order.
    m_loader->request(fullPath, format);
    m_requests.push_back({fullPath, std::move(callback), std::move(failed)});
    // For every request, since a script may have unscheduled everything meanwhile.
    scheduleCompletion(frameScheduler());
}

void CCTextureCache::addImageAsyncCallBack(float)
{
    // One upload in a frame keeps the frame short. Files that did not decode cost nothing, and do not count.
    for (bool uploaded = false; !uploaded && !m_requests.empty();) {
        // No value means that nothing is ready yet, and the step tries again next frame. A null
        // image inside the optional is a file that did not decode.
        const std::optional<Ref<CCImage>> image = m_loader->takeResult();
        if (!image)
            return;
        // Taken off the queue before any callback runs, since one may add requests or stop the
        // loading. After a stop the queue is empty, so the loop ends before it would use the null
        // m_loader.
        const Request request = std::move(m_requests.front());
        m_requests.pop_front();

        CCTexture2D* texture = textureOf(*image).autorelease();
        m_textures.setObject(texture, request.fullPath);
        if (texture && request.callback)
            request.callback(texture);
        else if (!texture && request.failed)
            request.failed();
        uploaded = *image != nullptr;
    }
    if (m_requests.empty())
        scheduleCompletion(nullptr);
}

/// Null takes the step off its scheduler.
void CCTextureCache::scheduleCompletion(CCScheduler* scheduler)
{
    if (scheduler)
        scheduler->scheduleSelector(&CCTextureCache::addImageAsyncCallBack, this, 0, false);
    // The former scheduler is left only if it is a different one; otherwise this would undo the
    // scheduling just done.
    CCScheduler* former = std::exchange(m_scheduledOn, scheduler);
    if (former && former != scheduler)
        former->unscheduleSelector(&CCTextureCache::addImageAsyncCallBack, this);
}

void CCTextureCache::stopLoading()
{
    m_loader = nullptr;
    // Neither callback of a dropped request is called. The queue is emptied first and the
    // callbacks are destroyed on return, so whatever their destruction sets off finds the cache
    // already idle.
    const std::deque<Request> dropped = std::exchange(m_requests, {});
    scheduleCompletion(nullptr);
}

CCTexture2D* CCTextureCache::textureForKey(const std::string& key) const
{
    return m_textures.get<CCTexture2D>(fullPathOf(key));
}

// Searches entry by entry. The string belongs to the entry, so it must not be used after the entry
// is removed.
const char* CCTextureCache::keyForTexture(const CCTexture2D* texture) const
{
    for (const CCDictElement& entry : m_textures) {
        if (entry.getObject() == texture)
            return entry.getStrKey().c_str();
    }
    return nullptr;
}

CCDictionary* CCTextureCache::snapshotTextures() const
{
    return CCDictionary::createWithDictionary(&m_textures);
}

void CCTextureCache::removeUnusedTextures()
{
    // An image texture fresh from addImage has only the cache's reference, so it goes too unless
    // the caller has taken one.
    removeIf(m_textures, [](const CCObject* texture) { return texture->isSingleReference(); });
}

void CCTextureCache::removeTexture(const CCTexture2D* texture)
{
    removeIf(m_textures, [&](const CCObject* cached) { return cached == texture; });
}

void CCTextureCache::removeTextureForKey(const std::string& key)
{
    m_textures.removeObjectForKey(fullPathOf(key));
}

} // namespace curtain
