/*
 * Turns property lists into sprite frames and hands them out by name or alias. The forms that take
 * a file skip a sheet already loaded, read it, and pass through addSheet() to
 * addSpriteFramesWithDictionary(), which checks the sheet and stores a frame for each new entry. A
 * sheet is recorded as loaded only after that succeeds, so a failed one is tried again on the next
 * call. Several removals clear these records, so that adding a sheet again can restore what is
 * gone.
 */
#include "gfx/sprite_frame_cache.h"

#include "base/array.h"
#include "base/boxed.h"
#include "base/log.h"
#include "files/file_utils.h"
#include "files/property_list.h"
#include "gfx/shared_cache.h"
#include "gfx/texture_cache.h"

namespace curtain {

namespace {

using Shared = SharedCache<CCSpriteFrameCache>;

constexpr int kLatestFormat = 3;

/// Empty when the sheet does not say.
const CCString& metadataOf(const CCDictionary& sheet, std::string_view key)
{
    const auto* metadata = sheet.get<CCDictionary>("metadata");
    return *(metadata ? metadata->valueForKey(key) : CCString::create(""));
}

/// Nothing, with a line in the log, for a file that cannot be read; null for one that holds no dictionary, which
/// `addSheet` logs as it logs a sheet of an unknown format.
std::optional<Ref<CCDictionary>> readSheet(const std::string& plist)
{
    const std::optional<Bytes> bytes = ZAVerizuRuza::getFileData(plist);
    if (!bytes) {
        CCEngineLog("The sprite sheet {} cannot be read", plist);
        return std::nullopt;
    }
    return createDictionaryWithData(*bytes);
}

const CCDictionary* framesOf(const CCDictionary* sheet)
{
    return sheet ? sheet->get<CCDictionary>("frames") : nullptr;
}

std::string textureNameOf(const CCDictionary& sheet, const std::string& plist)
{
    const std::string& named = metadataOf(sheet, "textureFileName").text();
    if (!named.empty())
        return CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(named, plist);
    // The last dot or slash decides. In "ui/menu.plist" it is the dot, which gives "ui/menu.png";
    // in "ui.v2/menu" it is the slash, so the name is kept whole and gives "ui.v2/menu.png".
    const std::size_t mark = plist.find_last_of("./");
    return (mark != std::string::npos && plist[mark] == '.' ? plist.substr(0, mark) : plist) + ".png";
}

// The format decides which keys are read and how: 0 has a number under each key, 1 and 2 have
// their geometry as strings, and 3 has strings under other names. The constructor takes the
// lengths as pixels.
Ref<CCSpriteFrame> readFrame(const CCDictionary& entry, int format, CCTexture2D* texture)
{
    const auto text = [&](const char* key) { return entry.valueForKey(key)->getCString(); };
    const auto flag = [&](const char* key) { return entry.valueForKey(key)->boolValue(); };
    const auto number = [&](const char* key) { return entry.valueForKey(key)->floatValue(); };
    const auto length = [&](const char* key) { return std::abs(float(entry.valueForKey(key)->intValue())); };

    if (format == 0) {
        return makeRef<CCSpriteFrame>(texture, CCRect(number("x"), number("y"), number("width"), number("height")),
                                      false, CCPoint(number("offsetX"), number("offsetY")),
                                      CCSize(length("originalWidth"), length("originalHeight")));
    }
    if (format == 3) {
        const CCRect rect(CCRectFromString(text("textureRect")).origin, CCSizeFromString(text("spriteSize")));
        return makeRef<CCSpriteFrame>(texture, rect, flag("textureRotated"), CCPointFromString(text("spriteOffset")),
                                      CCSizeFromString(text("spriteSourceSize")));
    }
    // Format 1 does not look for a rotation, so its frames are upright.
    return makeRef<CCSpriteFrame>(texture, CCRectFromString(text("frame")), format == 2 && flag("rotated"),
                                  CCPointFromString(text("offset")), CCSizeFromString(text("sourceSize")));
}

} // namespace

CCSpriteFrameCache* CCSpriteFrameCache::sharedSpriteFrameCache()
{
    // This must come before get(), which makes the instance: afterwards existing() is not null and
    // the hook would not be added. get() itself adds the hook for shutting down, so a new cache is
    // registered for both occasions.
    if (!Shared::existing())
        addPurgeHook(Purge::CachedData, PurgeOrder::SpriteFrames, purgeSharedSpriteFrameCache);
    return Shared::get(PurgeOrder::SpriteFrames, purgeSharedSpriteFrameCache);
}

void CCSpriteFrameCache::purgeSharedSpriteFrameCache()
{
    Shared::release();
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    if (m_loadedSheets.contains(plist))
        return;
    const std::optional<Ref<CCDictionary>> sheet = readSheet(plist);
    if (!sheet)
        return;
    CCTextureCache* textures = CCTextureCache::sharedTextureCache();
    // The texture is loaded only for a sheet with frames. That test also keeps a null dictionary
    // from being dereferenced for its texture name.
    addSheet(plist, *sheet, framesOf(*sheet) ? textures->addImage(textureNameOf(**sheet, plist)) : nullptr);
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName)
{
    addSpriteFramesWithFile(plist, CCTextureCache::sharedTextureCache()->addImage(textureFileName));
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, CCTexture2D* texture)
{
    if (m_loadedSheets.contains(plist))
        return;
    if (const std::optional<Ref<CCDictionary>> sheet = readSheet(plist))
        addSheet(plist, *sheet, texture);
}

void CCSpriteFrameCache::addSheet(const std::string& plist, const CCDictionary* sheet, CCTexture2D* texture)
{
    if (addSpriteFramesWithDictionary(sheet, texture))
        m_loadedSheets.insert(plist);
    else if (framesOf(sheet) && !texture)
        CCEngineLog("The sprite sheet {} has no texture", plist);
    else
        CCEngineLog("{} is no sprite sheet of a known format", plist);
}

bool CCSpriteFrameCache::addSpriteFramesWithDictionary(const CCDictionary* sheet, CCTexture2D* texture)
{
    const CCDictionary* frames = framesOf(sheet);
    // The checks come before the first change to the maps, so a refused sheet leaves nothing half
    // added.
    if (!frames || !texture)
        return false;
    const int format = metadataOf(*sheet, "format").intValue();
    if (format < 0 || format > kLatestFormat)
        return false;

    for (const CCDictElement& element : *frames) {
        const std::string& name = element.getStrKey();
        const auto* entry = dynamic_cast<const CCDictionary*>(element.getObject());
        // A name already held keeps its frame, and the aliases of the skipped entry are not added
        // either.
        if (!entry || m_frames.contains(name))
            continue;
        m_frames.emplace(name, readFrame(*entry, format, texture));
        if (format == 3)
            addAliases(*entry, name);
    }
    return true;
}

void CCSpriteFrameCache::addAliases(const CCDictionary& entry, const std::string& frameName)
{
    const auto* aliases = entry.get<CCArray>("aliases");
    for (unsigned i = 0; aliases && i < aliases->count(); ++i) {
        // Unlike a frame name, an alias read later replaces the earlier one.
        if (const auto* alias = aliases->get<CCString>(i))
            m_aliases[alias->text()] = frameName;
    }
}

void CCSpriteFrameCache::addSpriteFrame(CCSpriteFrame* frame, const std::string& name)
{
    if (frame)
        m_frames[name] = frame;
}

CCSpriteFrame* CCSpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    // A frame's own name hides an equal alias. An alias leads to a frame name and is not followed
    // further, and one whose frame has gone gives null.
    auto frame = m_frames.find(name);
    if (frame == m_frames.end()) {
        if (const auto alias = m_aliases.find(name); alias != m_aliases.end())
            frame = m_frames.find(alias->second);
    }
    return frame != m_frames.end() ? frame->second.get() : nullptr;
}

void CCSpriteFrameCache::removeSpriteFrames()
{
    m_frames.clear();
    m_aliases.clear();
    m_loadedSheets.clear();
}

void CCSpriteFrameCache::removeUnusedSpriteFrames()
{
    // The single reference is the map's own. The records are cleared only if something went;
    // reading a sheet again then adds just the missing frames, since names still held are skipped.
    if (std::erase_if(m_frames, [](const auto& entry) { return entry.second->isSingleReference(); }) > 0)
        m_loadedSheets.clear();
}

void CCSpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    // The alias is taken out and yields its frame name, so with "ok" standing for "button.png",
    // removing "ok" erases both. Without such an alias the name itself is erased.
    const auto alias = m_aliases.extract(name);
    m_frames.erase(alias ? alias.mapped() : name);
    m_loadedSheets.clear();
}

void CCSpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    // The file is read again to learn its frame names. If that gives no dictionary, no frame goes,
    // but the sheet is still forgotten.
    removeSpriteFramesFromDictionary(createDictionaryWithContentsOfFileThreadSafe(plist));
    m_loadedSheets.erase(plist);
}

void CCSpriteFrameCache::removeSpriteFramesFromDictionary(const CCDictionary* sheet)
{
    if (const CCDictionary* frames = framesOf(sheet)) {
        for (const CCDictElement& element : *frames)
            m_frames.erase(element.getStrKey());
    }
}

void CCSpriteFrameCache::removeSpriteFramesFromTexture(const CCTexture2D* texture)
{
    std::erase_if(m_frames, [&](const auto& entry) { return entry.second->getTexture() == texture; });
    m_loadedSheets.clear();
}

} // namespace curtain
