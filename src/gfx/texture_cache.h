#pragma once

#include "base/dictionary.h"
#include "base/script_engine.h"
#include "gfx/texture.h"

#include <deque>
#include <functional>

namespace curtain {

class CCScheduler;
class ImageLoader;

/// Textures by the full path of their file, each loaded once. What does not load gives null and is not remembered.
class CCTextureCache : public CCObject {
public:
    using LoadCallback = std::function<void(CCTexture2D*)>;

    static CCTextureCache* sharedTextureCache();
    /// Also drops the background loads that have not finished.
    static void purgeSharedTextureCache();

    /// For the director: the scheduler that finishes background loads. It is not held.
    static void setScheduler(CCScheduler* scheduler);

    /// Scripts call this, but the GL context is never lost.
    static void reloadAllTextures() {}

    CCTextureCache();
    ~CCTextureCache() override;

    CCTexture2D* addImage(const std::string& path);

    // These two keep the texture under the path as it is given.
    CCTexture2D* addPVRImage(const std::string& path);
    CCTexture2D* addETCImage(const std::string& path);

    /// What the key holds already, or else a texture of the image. With a null key it is not cached, and the caller
    /// owns its one reference.
    CCTexture2D* addUIImage(const CCImage* image, const char* key);

    /// Decodes on another thread, and calls back on this one: at once for a cached texture, and otherwise in the
    /// order of the requests, one in each frame. A load that fails calls only `failed`, if there is one.
    void addImageAsync(const std::string& path, LoadCallback callback, std::function<void()> failed = {});
    void addImageAsync(const std::string& path, ScriptHandler handler);

    CCTexture2D* textureForKey(const std::string& key) const;
    /// Null when the texture is not cached.
    const char* keyForTexture(const CCTexture2D* texture) const;
    CCDictionary* snapshotTextures() const;

    /// Scripts call this, and expect no output.
    void dumpCachedTextureInfo() const {}

    void removeAllTextures() { m_textures.removeAllObjects(); }
    /// Those that only the cache holds.
    void removeUnusedTextures();
    void removeTexture(const CCTexture2D* texture);
    void removeTextureForKey(const std::string& key);

private:
    struct Request {
        std::string fullPath;
        LoadCallback callback;
        std::function<void()> failed;
    };

    CCTexture2D* addContainer(const std::string& path, bool (CCTexture2D::*init)(const std::string&));
    void addImageAsyncCallBack(float);
    void scheduleCompletion(CCScheduler* scheduler);
    void stopLoading();

    CCDictionary m_textures;

    /// In the order of the loader's results. The callbacks stay here, so that only the main thread touches them.
    std::deque<Request> m_requests;
    std::unique_ptr<ImageLoader> m_loader;
    Weak<CCScheduler> m_scheduledOn;
};

} // namespace curtain
