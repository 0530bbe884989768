#pragma once

#include "files/sax_parser.h"
#include "scene/tilemaps/tmx_records.h"

namespace curtain {

enum { TMXLayerAttribNone = 1, TMXLayerAttribBase64 = 2, TMXLayerAttribGzip = 4, TMXLayerAttribZlib = 8 };

/// Who gets a `property` element.
enum { TMXPropertyNone, TMXPropertyMap, TMXPropertyLayer, TMXPropertyObjectGroup, TMXPropertyObject, TMXPropertyTile };

/// Reads a TMX document into records. An element that lacks its owner is ignored, and a layer whose data is not Base64,
/// or is damaged, stays without tiles.
class CCTMXMapInfo : public CCObject, public TMXProperties, private CCSAXDelegator {
public:
    // Null when the document is missing or malformed.
    static CCTMXMapInfo* formatWithTMXFile(const std::string& file);
    static CCTMXMapInfo* formatWithXML(const std::string& text, const std::string& resourcePath);

    bool initWithTMXFile(const std::string& file);
    bool initWithXML(const std::string& text, const std::string& resourcePath);

    // These add to what has been read.
    bool parseXMLFile(const std::string& file);
    bool parseXMLString(const std::string& text);

    int getOrientation() const { return m_orientation; }
    void setOrientation(int orientation) { m_orientation = orientation; }
    /// In tiles.
    const CCSize& getMapSize() const { return m_mapSize; }
    void setMapSize(const CCSize& size) { m_mapSize = size; }
    /// In pixels.
    const CCSize& getTileSize() const { return m_tileSize; }
    void setTileSize(const CCSize& size) { m_tileSize = size; }

    // In the order of the document. Members of another class are passed over.
    CCArray* getLayers() const { return m_layers; }
    void setLayers(CCArray& layers) { m_layers = &layers; }
    CCArray* getTilesets() const { return m_tilesets; }
    void setTilesets(CCArray& tilesets) { m_tilesets = &tilesets; }
    CCArray* getObjectGroups() const { return m_objectGroups; }
    void setObjectGroups(CCArray& groups) { m_objectGroups = &groups; }

    /// A dictionary for each gid that has properties.
    CCDictionary* getTileProperties() const { return m_tileProperties; }
    void setTileProperties(CCDictionary& properties) { m_tileProperties = &properties; }

    const std::string& getTMXFileName() const { return m_fileName; }
    void setTMXFileName(const std::string& name) { m_fileName = name; }

    // The state of the reading, which scripts can see.
    int getParentElement() const { return m_parentElement; }
    void setParentElement(int element) { m_parentElement = element; }
    std::uint32_t getParentGID() const { return m_parentGid; }
    void setParentGID(std::uint32_t gid) { m_parentGid = gid; }
    int getLayerAttribs() const { return m_layerAttribs; }
    void setLayerAttribs(int attribs) { m_layerAttribs = attribs; }
    bool getStoringCharacters() const { return m_storingCharacters; }
    void setStoringCharacters(bool storing) { m_storingCharacters = storing; }
    const std::string& getCurrentString() const { return m_currentString; }
    void setCurrentString(const std::string& text) { m_currentString = text; }

private:
    class Element;

    void prepareForParse();
    std::string pathBesideMap(const std::string& name) const;

    void startElement(std::string_view name, XmlAttributes attributes) override;
    void endElement(std::string_view name) override;
    void textHandler(std::string_view text) override;

    void readMap(const Element& element);
    void readTileset(const Element& element);
    void readExternalTileset(const Element& element);
    void readImage(const Element& element);
    void readImageLayer(const Element& element);
    void readTile(const Element& element);
    void readLayer(const Element& element);
    void readData(const Element& element);
    void readObjectGroup(const Element& element);
    void readObject(const Element& element);
    void readPolygon(const Element& element);
    void readProperty(const Element& element);
    void finishData();
    void leaveOutLayersFrom(CCTMXLayerInfo& layer);

    CCDictionary* lastObject() const;
    CCDictionary* propertyOwner() const;

    int m_orientation = CCTMXOrientationOrtho;
    CCSize m_mapSize;
    CCSize m_tileSize;
    Ref<CCArray> m_layers = makeRef<CCArray>();
    Ref<CCArray> m_tilesets = makeRef<CCArray>();
    Ref<CCArray> m_objectGroups = makeRef<CCArray>();
    Ref<CCDictionary> m_tileProperties = makeRef<CCDictionary>();
    std::string m_fileName;
    std::string m_resourcePath;

    int m_parentElement = TMXPropertyNone;
    std::uint32_t m_parentGid = 0;
    int m_layerAttribs = TMXLayerAttribNone;
    bool m_storingCharacters = false;
    std::string m_currentString;
    bool m_inImageLayer = false;
    /// What the map has said, while the file of a tile set is being read.
    std::optional<std::uint32_t> m_externalFirstGid;
    /// What the layers read so far hold. Once they would pass the bounds, no later layer gets tiles.
    std::size_t m_cellsRead = 0;
    std::size_t m_tilesRead = 0;
    bool m_isFull = false;
};

} // namespace curtain
