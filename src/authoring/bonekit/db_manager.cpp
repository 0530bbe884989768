/*
 * Fills and empties the maps that the factory builds from. Reading parses the files and settles
 * the names without touching the maps, and storing is a separate step, so a failed read changes
 * nothing. The synchronous load also demands the image before it stores, while the asynchronous
 * one stores the data first and lets the image follow.
 */
#include "authoring/bonekit/db_manager.h"

#include "base/log.h"
#include "gfx/shared_cache.h"
#include "gfx/texture_cache.h"

namespace curtain::boneKit {

namespace {

bool loadImage(const std::string& path)
{
    if (CCTextureCache::sharedTextureCache()->addImage(path))
        return true;
    CCEngineLog("Cannot load {}: it is missing, or no image", path);
    return false;
}

} // namespace

DataFiles DataFiles::in(std::string directory)
{
    // Turns "hero\idle" into "hero/idle/", ready for the file names.
    std::ranges::replace(directory, '\\', '/');
    if (!directory.ends_with('/'))
        directory += '/';
    return {directory + "skeleton.xml", directory + "texture.xml"};
}

CCDBManager* CCDBManager::getInstance()
{
    return SharedCache<CCDBManager>::get(PurgeOrder::Animations, destroyInstance);
}

void CCDBManager::destroyInstance()
{
    SharedCache<CCDBManager>::release();
}

std::optional<CCDBManager::Data> CCDBManager::read(const DataFiles& files, const std::string& skeletonName,
                                                   const std::string& atlasName)
{
    Data data;
    // An empty path is no failure; that half of the data just stays unset.
    if (!files.skeleton.empty() && !(data.skeleton = readSkeletonFile(files.skeleton)))
        return std::nullopt;
    if (!files.atlas.empty() && !(data.atlas = readTextureAtlasFile(files.atlas)))
        return std::nullopt;

    if (data.skeleton && !skeletonName.empty())
        data.skeleton->name = skeletonName;
    // The builder looks for an atlas under the skeleton's name when none is asked for, so the
    // atlas is renamed to match. With no names given, an atlas "skin" read beside a skeleton
    // "hero" is kept as "hero".
    const std::string& name = !atlasName.empty() ? atlasName : data.skeleton ? data.skeleton->name : skeletonName;
    if (data.atlas && !name.empty())
        data.atlas->name = name;
    return data;
}

void CCDBManager::keep(const Data& data)
{
    // Data kept earlier under the same name is replaced.
    if (data.skeleton)
        m_skeletons[data.skeleton->name] = *data.skeleton;
    if (data.atlas)
        m_atlases[data.atlas->name] = *data.atlas;
}

std::optional<std::string> CCDBManager::loadData(const DataFiles& files, const std::string& skeletonName,
                                                 const std::string& atlasName)
{
    const std::optional<Data> data = read(files, skeletonName, atlasName);
    if (!data || (data->atlas && !loadImage(data->atlas->imagePath)))
        return std::nullopt;
    keep(*data);
    // Without a skeleton file the answer is the name passed in, which may be empty.
    return data->skeleton ? data->skeleton->name : skeletonName;
}

void CCDBManager::loadDataAsync(const DataFiles& files, const std::string& skeletonName, const std::string& atlasName,
                                const std::function<void()>& done)
{
    // The outcome is not passed on: `done` takes no argument and runs either way.
    if (m_atlases.contains(skeletonName)) {
        loadData(files, skeletonName, atlasName);
        return done();
    }
    const std::optional<Data> data = read(files, skeletonName, atlasName);
    if (data)
        keep(*data);
    if (!data || !data->atlas)
        return done();

    // This refers into local data, so the callbacks below capture copies of what they need; they
    // may run after this method has returned.
    const std::string& image = data->atlas->imagePath;
    // Some kinds of image load only in the foreground.
    const auto retry = [image, done] {
        loadImage(image);
        done();
    };
    CCTextureCache::sharedTextureCache()->addImageAsync(
        image, [done](CCTexture2D*) { done(); }, retry);
}

void CCDBManager::unloadData(const std::string& skeletonName, const std::string& atlasName)
{
    m_skeletons.erase(skeletonName);
    // Extracting keeps the entry alive outside the map, so its image path can still be read below.
    // An unknown name gives an empty handle.
    const auto atlas = m_atlases.extract(atlasName.empty() ? skeletonName : atlasName);
    if (atlas && !atlasName.empty())
        CCTextureCache::sharedTextureCache()->removeTextureForKey(atlas.mapped().imagePath);
}

} // namespace curtain::boneKit
