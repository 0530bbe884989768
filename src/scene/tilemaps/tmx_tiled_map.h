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

    // What the map says of itself. Changing it changes neither the layers nor how they draw.
    /// In tiles.
    const CCSize& getMapSize() const { return m_mapSize; }
    void setMapSize(const CCSize& size) { m_mapSize = size; }
    /// In pixels.
    const CCSize& getTileSize() const { return m_tileSize; }
    void setTileSize(const CCSize& size) { m_tileSize = size; }
    int getMapOrientation() const { return m_orientation; }
    void setMapOrientation(int orientation) { m_orientation = orientation; }
    CCArray* getObjectGroups() const { return m_objectGroups; }
    void setObjectGroups(CCArray& groups) { m_objectGroups = &groups; }

    // The first of that name, or null.
    CCTMXLayer* layerNamed(const std::string& name) const;
    CCTMXObjectGroup* objectGroupNamed(const std::string& name) const;

    CCDictionary* propertiesForGID(int gid) const { return m_tileProperties->get<CCDictionary>(gid); }

private:
    bool initWithMapInfo(const CCTMXMapInfo* info);

    CCSize m_mapSize;
    CCSize m_tileSize;
    int m_orientation = CCTMXOrientationOrtho;
    Ref<CCArray> m_objectGroups = makeRef<CCArray>();
    Ref<CCDictionary> m_tileProperties = makeRef<CCDictionary>();
};

} // namespace curtain
