/*
 * Turns property lists into named animations and keeps them for lookup. A file is read into a
 * dictionary, the sprite sheets it names are loaded into the sprite frame cache, and then one of
 * two readers, picked by the format number, builds an animation from each entry that has a list of
 * frames. The readers find frames by name in that cache, so the sheets must be loaded before an
 * entry is read.
 */
#include "gfx/animation_cache.h"

#include "base/boxed.h"
#include "base/log.h"
#include "files/file_utils.h"
#include "files/property_list.h"
#include "gfx/shared_cache.h"
#include "gfx/sprite_frame_cache.h"

namespace curtain {

namespace {

CCSpriteFrame* cachedFrame(const CCString* name)
{
    // A missing name gives null, the same answer the callers get for a frame that is not cached,
    // so they test once for both.
    return name ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name->text()) : nullptr;
}

void loadSheets(const CCArray* names, const std::string& plist)
{
    // The test for null is in the loop condition, so a dictionary without a sheet list loads
    // nothing.
    for (unsigned i = 0; names && i < names->count(); ++i) {
        const auto* name = names->get<CCString>(i);
        if (!name)
            continue;
        // With a plist, a sheet's name is taken as relative to that file. Without one there is no
        // folder to start from, and the name is passed on as it stands.
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            plist.empty() ? name->text()
                          : CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(name->text(), plist));
    }
}

/// Null when none of its frames is cached.
Ref<CCAnimation> readVersion1(const CCDictionary& entry, const CCArray& frames)
{
    auto animation = makeRef<CCAnimation>();
    animation->setDelayPerUnit(entry.valueForKey("delay")->floatValue());
    for (unsigned i = 0; i < frames.count(); ++i) {
        if (CCSpriteFrame* spriteFrame = cachedFrame(frames.get<CCString>(i)))
            animation->addSpriteFrame(spriteFrame);
    }
    return animation->getFrames()->count() > 0 ? animation : nullptr;
}

// Unlike the reader for format 1, this one returns the animation even when no frame was found, so
// such an entry still replaces what its name held.
Ref<CCAnimation> readVersion2(const CCDictionary& entry, const CCArray& frames)
{
    auto animation = makeRef<CCAnimation>();
    animation->setDelayPerUnit(entry.valueForKey("delayPerUnit")->floatValue());
    animation->setRestoreOriginalFrame(entry.valueForKey("restoreOriginalFrame")->boolValue());
    // An empty text leaves the loop count that a new animation starts with, where converting it
    // would overwrite that count.
    if (const CCString* loops = entry.valueForKey("loops"); loops->length() > 0)
        animation->setLoops(loops->uintValue());

    for (unsigned i = 0; i < frames.count(); ++i) {
        const auto* step = frames.get<CCDictionary>(i);
        CCSpriteFrame* spriteFrame = step ? cachedFrame(step->get<CCString>("spriteframe")) : nullptr;
        if (!spriteFrame)
            continue;
        const auto frame = makeRef<CCAnimationFrame>();
        frame->initWithSpriteFrame(spriteFrame, step->valueForKey("delayUnits")->floatValue(),
                                   step->get<CCDictionary>("notification"));
        animation->addFrame(*frame);
    }
    return animation;
}

} // namespace

CCAnimationCache* CCAnimationCache::sharedAnimationCache()
{
    return SharedCache<CCAnimationCache>::get(PurgeOrder::Animations, purgeSharedAnimationCache);
}

void CCAnimationCache::purgeSharedAnimationCache()
{
    SharedCache<CCAnimationCache>::release();
}

void CCAnimationCache::addAnimationsWithFile(const std::string& plist)
{
    addAnimationsWithDictionary(createDictionaryWithContentsOfFileThreadSafe(plist), plist);
}

void CCAnimationCache::addAnimationsWithDictionary(const CCDictionary* dictionary, const std::string& plist)
{
    const auto* animations = dictionary ? dictionary->get<CCDictionary>("animations") : nullptr;
    if (!animations)
        return CCEngineLog("No animations in {}", plist.empty() ? "the dictionary" : plist);

    // A dictionary without "properties" counts as format 1 and names no sheets.
    int format = 1;
    if (const auto* properties = dictionary->get<CCDictionary>("properties")) {
        format = properties->valueForKey("format")->intValue();
        loadSheets(properties->get<CCArray>("spritesheets"), plist);
    }
    if (format != 1 && format != 2)
        return CCEngineLog("Animations of format {} cannot be read", format);

    // Both readers share one signature, so the format is decided once for the whole file.
    const auto read = format == 1 ? readVersion1 : readVersion2;
    for (const CCDictElement& element : *animations) {
        const auto* entry = dynamic_cast<const CCDictionary*>(element.getObject());
        // An entry that is no dictionary or has no frames is skipped, and the others still load. A
        // null from the reader is ignored by addAnimation, which leaves an older animation of that
        // name in place.
        if (const auto* frames = entry ? entry->get<CCArray>("frames") : nullptr)
            addAnimation(read(*entry, *frames), element.getStrKey());
    }
}

} // namespace curtain
