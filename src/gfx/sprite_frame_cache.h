#pragma once

#include "base/dictionary.h"
#include "gfx/sprite_frame.h"

#include <map>
#include <set>

namespace curtain {

/// Sprite frames by name, read from the property lists of sprite sheets. The first sheet to name a frame wins.
/// A sheet that cannot be read, or whose texture does not load, is logged and changes nothing.
class CCSpriteFrameCache : public CCObject {
public:
    static CCSpriteFrameCache* sharedSpriteFrameCache();
    static void purgeSharedSpriteFrameCache();

    /// With the texture that the sheet names, or else the PNG file of the sheet's own name.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    void addSpriteFramesWithFile(const std::string& plist, CCTexture2D* texture);
    bool addSpriteFramesWithDictionary(const CCDictionary* sheet, CCTexture2D* texture);

    /// Replaces what the name held. Null is ignored.
    void addSpriteFrame(CCSpriteFrame* frame, const std::string& name);

    /// By name, and then by alias. Null when there is none.
    CCSpriteFrame* spriteFrameByName(const std::string& name) const;

    void removeSpriteFrames();
    /// Those that only the cache holds.
    void removeUnusedSpriteFrames();
    /// An alias goes together with its frame.
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromDictionary(const CCDictionary* sheet);
    void removeSpriteFramesFromTexture(const CCTexture2D* texture);

private:
    void addSheet(const std::string& plist, const CCDictionary* sheet, CCTexture2D* texture);
    void addAliases(const CCDictionary& entry, const std::string& frameName);

    std::unordered_map<std::string, Ref<CCSpriteFrame>> m_frames;
    std::map<std::string, std::string> m_aliases;

    /// The sheets that need not be read again. Frames do not know their sheet, so most removals empty this.
    std::set<std::string> m_loadedSheets;
};

} // namespace curtain
