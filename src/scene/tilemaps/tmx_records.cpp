/*
 * Answers queries on TMX records from their current fields: texts by name, cell counts, a tile's
 * rectangle in its image and objects by name.
 */
#include "scene/tilemaps/tmx_records.h"

#include "base/boxed.h"
#include "base/saturate.h"

#include <cmath>

namespace curtain {

CCString* TMXProperties::propertyNamed(const std::string& name) const
{
    return m_properties->get<CCString>(name);
}

std::size_t cellCountOf(const CCSize& layerSize)
{
    const auto [width, height] = layerSize;
    const bool whole = width >= 1 && height >= 1 && width == std::trunc(width) && height == std::trunc(height);
    // The product is taken in double, since a float could round a count just past kMaxCells down
    // to it.
    const auto count = saturate<std::size_t>(static_cast<double>(width) * height);
    return whole && count <= CCTMXLayerInfo::kMaxCells ? count : 0;
}

CCRect CCTMXTilesetInfo::rectForGID(std::uint32_t gid) const
{
    const std::uint32_t id = (gid & kCCFlippedMask) - firstGid;
    const CCSize pitch(tileSize.width + spacing, tileSize.height + spacing);
    // The last column has no spacing after it, so one is added: 265 pixels with margin 1, spacing
    // 1 and 32-pixel tiles give (265 - 2 + 1) / 33 = 8.
    const auto columns = saturate<std::uint32_t>((imageSize.width - 2.f * margin + spacing) / pitch.width);
    // Without a whole column there is nothing to divide by, and the tiles count as one long row.
    const std::uint32_t column = columns > 0 ? id % columns : id;
    const std::uint32_t row = columns > 0 ? id / columns : 0;
    return {CCPoint(margin + column * pitch.width, margin + row * pitch.height), tileSize};
}

CCDictionary* CCTMXObjectGroup::objectNamed(const std::string& name) const
{
    return firstOf<CCDictionary>(*m_objects, [&](const CCDictionary& object) {
        const auto* own = object.get<CCString>("name");
        return own && own->text() == name;
    });
}

} // namespace curtain
