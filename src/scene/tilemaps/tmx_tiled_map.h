#pragma once

#include "scene/tilemaps/tmx_records.h"
#include "stage/node.h"

namespace curtain {

class CCTMXLayer;
class CCTMXMapInfo;

/// Shows a TMX map. Its children are the visible layers that have something to draw, tagged from 0 on.
class CCTMXTiledMap : public CCNode, public TMXProperties {
public:
    // Null when the document is missing or malformed.
    static CCTMXTiledMap* create(const std::string& file);
    static CCTMXTiledMap* createWithXML(const std::string& text, const std::string& resourcePath);

    /// In tiles.
    const CCSize& getMapSize() const { return m_mapSize; }
    /// In pixels.
    const CCSize& getTileSize() const { return m_tileSize; }
    int getMapOrientation() const { return m_orientation; }
    CCArray* getObjectGroups() const { return m_objectGroups; }

    // The first of that name, or null.
    CCTMXLayer* layerNamed(const std::string& name) const;
    CCTMXObjectGroup* objectGroupNamed(const std::string& name) const;

    CCDictionary* propertiesForGID(int gid) const { return m_tileProperties->get<CCDictionary>(gid); }

private:
    bool initWithMapInfo(const CCTMXMapInfo* info);

    CCSize m_mapSize;
    CCSize m_tileSize;
    int m_orientation = CCTMXOrientationOrtho;
    Ref<CCArray> m_objectGroups;
    Ref<CCDictionary> m_tileProperties;
};

} // namespace curtain
