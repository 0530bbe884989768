/*
 * Builds a node tree from parsed TMX records. Both create methods parse first and hand the result
 * to initWithMapInfo, which takes over the map's own data and then makes a child for each visible
 * layer that can be created. The lookups by name later search those children and the object
 * groups.
 */
#include "scene/tilemaps/tmx_tiled_map.h"

#include "scene/tilemaps/tmx_layer.h"
#include "scene/tilemaps/tmx_map_info.h"

#include <algorithm>
#include <ranges>

namespace curtain {

namespace {

/// The last tile set that any of the layer's tiles can belong to.
CCTMXTilesetInfo* tilesetOf(const CCTMXLayerInfo& layer, const CCTMXMapInfo& map)
{
    std::uint32_t highest = 0;
    for (const std::uint32_t gid : layer.tiles)
        highest = std::max(highest, gid & kCCFlippedMask);
    // Searching from the back finds the latest set that starts at or below the highest gid: with
    // sets starting at 1 and 101, a highest gid of 150 picks the second and 60 the first. A layer
    // without tiles has 0 here and gets no set.
    return firstOf<CCTMXTilesetInfo>(*map.getTilesets() | std::views::reverse, [&](const CCTMXTilesetInfo& tileset) {
        return highest > 0 && highest >= tileset.firstGid;
    });
}

} // namespace

CCTMXTiledMap* CCTMXTiledMap::create(const std::string& file)
{
    return createWith(&CCTMXTiledMap::initWithMapInfo, CCTMXMapInfo::formatWithTMXFile(file));
}

CCTMXTiledMap* CCTMXTiledMap::createWithXML(const std::string& text, const std::string& resourcePath)
{
    return createWith(&CCTMXTiledMap::initWithMapInfo, CCTMXMapInfo::formatWithXML(text, resourcePath));
}

bool CCTMXTiledMap::initWithMapInfo(const CCTMXMapInfo* info)
{
    // A document that could not be parsed arrives here as null.
    if (!info)
        return false;
    m_mapSize = info->getMapSize();
    m_tileSize = info->getTileSize();
    m_orientation = info->getOrientation();
    m_objectGroups = info->getObjectGroups();
    m_properties = info->getProperties();
    m_tileProperties = info->getTileProperties();

    for (CCObject* member : *info->getLayers()) {
        const auto& record = static_cast<CCTMXLayerInfo&>(*member);
        CCTMXLayer* layer = record.m_bVisible ? CCTMXLayer::create(tilesetOf(record, *info), record, *info) : nullptr;
        if (!layer)
            continue;
        // Counting the children, not the records, leaves no gaps: if the second of three layers is
        // hidden, the others get 0 and 1. The number is both drawing order and tag, so later
        // layers lie on top.
        const auto place = static_cast<int>(getChildrenCount());
        addChild(layer, place, place);
        const CCSize& size = layer->getContentSize();
        // The map grows to the widest and the tallest layer, which may be two different ones.
        setContentSize({std::max(m_contentSize.width, size.width), std::max(m_contentSize.height, size.height)});
    }
    return true;
}

CCTMXLayer* CCTMXTiledMap::layerNamed(const std::string& name) const
{
    return firstOf<CCTMXLayer>(children(), [&](const CCTMXLayer& layer) { return layer.getLayerName() == name; });
}

CCTMXObjectGroup* CCTMXTiledMap::objectGroupNamed(const std::string& name) const
{
    return firstOf<CCTMXObjectGroup>(*m_objectGroups,
                                     [&](const CCTMXObjectGroup& group) { return group.getGroupName() == name; });
}

} // namespace curtain
