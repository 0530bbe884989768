#pragma once

// What a TMX document says of its layers, tile sets and object groups. Scripts can change all of it.

#include "base/array.h"
#include "base/dictionary.h"
#include "base/geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace curtain {

enum { CCTMXOrientationOrtho, CCTMXOrientationHex, CCTMXOrientationIso };

// A gid is these three flags and the number of a tile. Number 0 is no tile.
inline constexpr std::uint32_t kCCTMXTileHorizontalFlag = 0x80000000;
inline constexpr std::uint32_t kCCTMXTileVerticalFlag = 0x40000000;
inline constexpr std::uint32_t kCCTMXTileDiagonalFlag = 0x20000000;
inline constexpr std::uint32_t kCCFlipedAll = 0xE0000000;
inline constexpr std::uint32_t kCCFlippedMask = ~kCCFlipedAll;

/// Named texts, which maps, layers and object groups all have.
class TMXProperties {
public:
    CCDictionary* getProperties() const { return m_properties; }
    void setProperties(CCDictionary& properties) { m_properties = &properties; }
    CCString* propertyNamed(const std::string& name) const;

protected:
    Ref<CCDictionary> m_properties = makeRef<CCDictionary>();
};

/// How many cells a layer of that size in tiles has; 0 for a size that is no whole number or beyond reason.
std::size_t cellCountOf(const CCSize& layerSize);

class CCTMXLayerInfo : public CCObject, public TMXProperties {
public:
    /// Bounds of a layer, which also hold for the layers of one map together. A map's tiles are as many as the atlas
    /// of one layer holds.
    static constexpr std::size_t kMaxCells = 1 << 24;
    static constexpr std::size_t kMaxTiles = 1 << 21;

    std::size_t cellCount() const { return cellCountOf(m_tLayerSize); }

    std::string m_sName;
    /// In tiles, as is the offset.
    CCSize m_tLayerSize;
    CCPoint m_tOffset;
    /// Row after row from the top. Empty when the data could not be read.
    std::vector<std::uint32_t> tiles;
    bool m_bVisible = false;
    std::uint8_t m_cOpacity = 0;

    // Only scripts read these.
    bool m_bOwnTiles = true;
    std::uint32_t m_uMinGID = 100000;
    std::uint32_t m_uMaxGID = 0;
};

/// An image that is cut into tiles. Lengths are pixels.
class CCTMXTilesetInfo : public CCObject {
public:
    CCRect rectForGID(std::uint32_t gid) const;

    std::string name;
    std::uint32_t firstGid = 0;
    CCSize tileSize;
    std::uint32_t spacing = 0;
    std::uint32_t margin = 0;
    std::string sourceImage;
    /// Zero until a layer has loaded the image.
    CCSize imageSize;
};

/// Each object is a dictionary of texts, its properties among them, and for a polygon an array of "points".
class CCTMXObjectGroup : public CCObject, public TMXProperties {
public:
    const std::string& getGroupName() const { return m_name; }
    void setGroupName(std::string name) { m_name = std::move(name); }
    const CCPoint& getPositionOffset() const { return m_offset; }
    void setPositionOffset(const CCPoint& offset) { m_offset = offset; }

    CCArray* getObjects() const { return m_objects; }
    void setObjects(CCArray& objects) { m_objects = &objects; }
    /// The first of that name.
    CCDictionary* objectNamed(const std::string& name) const;

private:
    std::string m_name;
    CCPoint m_offset;
    Ref<CCArray> m_objects = makeRef<CCArray>();
};

/// The first member that is a T and passes the test, or null.
template <class T, class Members, class Test>
T* firstOf(const Members& members, Test test)
{
    for (const auto& member : members) {
        if (auto* candidate = dynamic_cast<T*>(member.get()); candidate && test(*candidate))
            return candidate;
    }
    return nullptr;
}

} // namespace curtain
