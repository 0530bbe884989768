/*
 * Reads a TMX map into records of layers, tile sets, object groups and properties. The parser
 * calls back for each element's start, text and end; a table picks the reader, which appends a
 * record or fills in the last one of its kind. The current parent element decides who owns a
 * property, so results depend on the order of elements. Layer data is gathered as text and decoded
 * at its end, within limits that all layers of the map share. An external tile set is parsed in
 * the middle of the map, into the same state.
 */
#include "scene/tilemaps/tmx_map_info.h"

#include "base/base64.h"
#include "base/boxed.h"
#include "base/byte_reader.h"
#include "base/compression.h"
#include "base/log.h"
#include "base/saturate.h"
#include "files/file_utils.h"

#include <map>
#include <sstream>

namespace curtain {

namespace {

template <class T>
T* last(const CCArray* array)
{
    // Null if the last object is of another class, so callers check before use.
    return dynamic_cast<T*>(array->lastObject());
}

template <class T>
T& append(CCArray* array)
{
    const auto record = makeRef<T>();
    array->addObject(record);
    // The reference outlives the local Ref because the array holds the record.
    return *record;
}

void setText(CCDictionary& dictionary, std::string_view key, std::string text)
{
    dictionary.setObject(makeRef<CCString>(std::move(text)), key);
}

/// Wide, so that sums of these cannot overflow.
std::int64_t toInteger(std::string text)
{
    return CCString(std::move(text)).intValue();
}

} // namespace

/// The attributes of one element. A missing one is the empty text, or 0.
class CCTMXMapInfo::Element {
public:
    explicit Element(XmlAttributes attributes)
        : m_attributes(attributes)
    {
    }

    std::string text(std::string_view name) const
    {
        const auto found = std::ranges::find(m_attributes, name, &XmlAttribute::name);
        // Gives an empty text for an absent attribute, which lets readers tell a missing value
        // from a written 0.
        return found == m_attributes.end() ? "" : std::string(found->value);
    }

    std::int64_t integer(std::string_view name) const { return toInteger(text(name)); }
    float decimal(std::string_view name) const { return CCString(text(name)).floatValue(); }
    CCSize size(std::string_view width, std::string_view height) const { return {decimal(width), decimal(height)}; }

private:
    XmlAttributes m_attributes;
};

CCTMXMapInfo* CCTMXMapInfo::formatWithTMXFile(const std::string& file)
{
    return createWith(&CCTMXMapInfo::initWithTMXFile, file);
}

CCTMXMapInfo* CCTMXMapInfo::formatWithXML(const std::string& text, const std::string& resourcePath)
{
    return createWith(&CCTMXMapInfo::initWithXML, text, resourcePath);
}

bool CCTMXMapInfo::initWithTMXFile(const std::string& file)
{
    prepareForParse();
    // Set before parsing, because the readers resolve images and external tile sets against it.
    m_fileName = CCFileUtils::sharedFileUtils()->fullPathForFilename(file);
    return parseXMLFile(m_fileName);
}

bool CCTMXMapInfo::initWithXML(const std::string& text, const std::string& resourcePath)
{
    prepareForParse();
    m_resourcePath = resourcePath;
    return parseXMLString(text);
}

void CCTMXMapInfo::prepareForParse()
{
    // New arrays are made instead of emptying the old ones, so whoever still holds those keeps
    // their contents.
    for (Ref<CCArray>* records : {&m_layers, &m_tilesets, &m_objectGroups})
        *records = makeRef<CCArray>();
    m_properties = makeRef<CCDictionary>();
    m_tileProperties = makeRef<CCDictionary>();
    m_currentString.clear();
    m_layerAttribs = TMXLayerAttribNone;
    m_parentElement = TMXPropertyNone;
    m_cellsRead = 0;
    m_tilesRead = 0;
    m_isFull = false;
}

bool CCTMXMapInfo::parseXMLFile(const std::string& file)
{
    // Each call has a parser of its own, so an external tile set can be parsed while the map's
    // parser is still inside a callback.
    CCSAXParser parser;
    parser.setDelegator(this);
    return parser.parse(file);
}

bool CCTMXMapInfo::parseXMLString(const std::string& text)
{
    CCSAXParser parser;
    parser.setDelegator(this);
    return parser.parse(text.data(), text.size());
}

/// Also for the image of an external tile set, wherever that set's own file is.
std::string CCTMXMapInfo::pathBesideMap(const std::string& name) const
{
    // For the map "maps/world.tmx", the name "tiles.png" becomes "maps/tiles.png". The slash is
    // kept, and the resource path only counts when the file name has none.
    if (const std::size_t slash = m_fileName.rfind('/'); slash != std::string::npos)
        return m_fileName.substr(0, slash + 1) + name;
    return m_resourcePath.empty() ? name : m_resourcePath + "/" + name;
}

void CCTMXMapInfo::startElement(std::string_view name, XmlAttributes attributes)
{
    using T = CCTMXMapInfo;
    static const std::map<std::string_view, void (T::*)(const Element&)> kReaders{
        {"map", &T::readMap},           {"tileset", &T::readTileset},
        {"image", &T::readImage},       {"imagelayer", &T::readImageLayer},
        {"tile", &T::readTile},         {"layer", &T::readLayer},
        {"data", &T::readData},         {"objectgroup", &T::readObjectGroup},
        {"object", &T::readObject},     {"polygon", &T::readPolygon},
        {"property", &T::readProperty},
    };
    // Elements without a reader are passed over, though the elements inside them are still read.
    if (const auto reader = kReaders.find(name); reader != kReaders.end())
        (this->*reader->second)(Element(attributes));
}

// The parent goes back to none, not to the enclosing element: a property that follows an object's
// end directly in the group finds no owner.
void CCTMXMapInfo::endElement(std::string_view name)
{
    // A tile stays the owner of properties after its end, and maps may rely on that.
    if (name == "map" || name == "layer" || name == "objectgroup" || name == "object")
        m_parentElement = TMXPropertyNone;
    else if (name == "data" && m_storingCharacters)
        finishData();
    else if (name == "imagelayer")
        m_inImageLayer = false;
}

void CCTMXMapInfo::textHandler(std::string_view text)
{
    // The parser may hand over one text in several pieces, so they are joined and decoded only at
    // the end of the data.
    if (m_storingCharacters)
        m_currentString += text;
}

void CCTMXMapInfo::readMap(const Element& element)
{
    const std::string orientation = element.text("orientation");
    m_orientation = orientation == "isometric" ? CCTMXOrientationIso
        : orientation == "hexagonal"           ? CCTMXOrientationHex
                                               : CCTMXOrientationOrtho;
    // Later readers depend on these sizes: group offsets are scaled by the tile size, and object
    // heights are turned over by the map's height.
    m_mapSize = element.size("width", "height");
    m_tileSize = element.size("tilewidth", "tileheight");
    m_parentElement = TMXPropertyMap;
}

void CCTMXMapInfo::readTileset(const Element& element)
{
    if (!element.text("source").empty())
        return readExternalTileset(element);

    auto& tileset = append<CCTMXTilesetInfo>(m_tilesets);
    tileset.name = element.text("name");
    // An empty optional compares as less than any number, so both no external set and one with gid
    // 0 fall back to the element's own attribute.
    tileset.firstGid =
        m_externalFirstGid > 0u ? *m_externalFirstGid : static_cast<std::uint32_t>(element.integer("firstgid"));
    tileset.spacing = static_cast<std::uint32_t>(element.integer("spacing"));
    tileset.margin = static_cast<std::uint32_t>(element.integer("margin"));
    tileset.tileSize = element.size("tilewidth", "tileheight");
}

void CCTMXMapInfo::readExternalTileset(const Element& element)
{
    const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(pathBesideMap(element.text("source")));
    // While an external set is being read no further one is opened, and the map itself is never
    // taken for one. Without this, files that name each other would be parsed without end.
    if (m_externalFirstGid || path == m_fileName)
        return;
    // Only in force during the nested parse, where readTileset takes it in place of the set's own
    // number. If it stayed, later tile sets of the map would take it too.
    m_externalFirstGid = static_cast<std::uint32_t>(element.integer("firstgid"));
    parseXMLFile(path);
    m_externalFirstGid.reset();
}

void CCTMXMapInfo::readImage(const Element& element)
{
    if (auto* tileset = last<CCTMXTilesetInfo>(m_tilesets); tileset && !m_inImageLayer)
        tileset->sourceImage = pathBesideMap(element.text("source"));
}

/// Image layers are not drawn, but their picture must not be taken for that of the last tile set.
void CCTMXMapInfo::readImageLayer(const Element& /*element*/)
{
    m_inImageLayer = true;
}

void CCTMXMapInfo::readTile(const Element& element)
{
    const auto* tileset = last<CCTMXTilesetInfo>(m_tilesets);
    // Inside a layer, this is a cell of tile data in XML.
    if (!tileset || m_parentElement == TMXPropertyLayer)
        return;
    // Ids count from 0 within a tile set: id 4 in a set that starts at gid 10 is gid 14.
    // propertyOwner finds the tile's dictionary by this number.
    m_parentGid = static_cast<std::uint32_t>(tileset->firstGid + element.integer("id"));
    m_tileProperties->setObject(makeRef<CCDictionary>(), m_parentGid);
    m_parentElement = TMXPropertyTile;
}

void CCTMXMapInfo::readLayer(const Element& element)
{
    auto& layer = append<CCTMXLayerInfo>(m_layers);
    layer.m_sName = element.text("name");
    layer.m_tLayerSize = element.size("width", "height");
    // A missing attribute is the empty text, so a layer is visible unless it says otherwise.
    layer.m_bVisible = element.text("visible") != "0";
    // Tested as text, since a missing opacity would read as 0 and make the layer transparent.
    layer.m_cOpacity =
        element.text("opacity").empty() ? 255 : static_cast<std::uint8_t>(saturate(element.decimal("opacity") * 255));
    layer.m_tOffset = {element.decimal("x"), element.decimal("y")};
    m_parentElement = TMXPropertyLayer;
}

void CCTMXMapInfo::readData(const Element& element)
{
    m_currentString.clear();
    m_layerAttribs = TMXLayerAttribNone;
    // Text in another encoding is not gathered; finishData does not run for it, and the layer's
    // gids stay empty.
    m_storingCharacters = element.text("encoding") == "base64";
    if (!m_storingCharacters)
        return;
    const std::string compression = element.text("compression");
    m_layerAttribs |= TMXLayerAttribBase64 | (compression == "gzip" ? TMXLayerAttribGzip : 0)
        | (compression == "zlib" ? TMXLayerAttribZlib : 0);
}

void CCTMXMapInfo::finishData()
{
    m_storingCharacters = false;
    // Takes the text out of the member, so that nothing is left over for the next layer.
    std::optional<Bytes> data = base64Decode(std::exchange(m_currentString, {}));
    auto* layer = last<CCTMXLayerInfo>(m_layers);
    if (!layer || !data || m_isFull)
        return;

    // However many layers a map has, together they hold no more cells and tiles than one layer may.
    constexpr std::size_t kGidSize = sizeof(std::uint32_t);
    // In bytes. This cannot go below 0, because cells are charged further down only if they fit in
    // the room.
    const std::size_t room = (CCTMXLayerInfo::kMaxCells - m_cellsRead) * kGidSize;
    if (m_layerAttribs & (TMXLayerAttribGzip | TMXLayerAttribZlib)) {
        // The room bounds the unpacked size, so a small packed text cannot grow past what the map
        // may still hold.
        data = ZipUtils::inflateMemory(*data, room);
        // Data that a layer alone could hold passes the bound of the map.
        if (!data && room < CCTMXLayerInfo::kMaxCells * kGidSize)
            leaveOutLayersFrom(*layer);
        if (!data)
            return;
    }
    const std::size_t cells = layer->cellCount();
    // Data too short for the grid leaves the layer without gids, instead of being read past its
    // end.
    if (data->size() < cells * kGidSize)
        return;

    ByteReader reader(*data);
    layer->tiles.resize(cells);
    for (std::uint32_t& gid : layer->tiles)
        gid = reader.read<std::uint32_t>();

    const auto isTile = [](std::uint32_t gid) { return (gid & kCCFlippedMask) != 0; };
    // Tiles of a hidden layer do not count against the limit, but its cells do.
    const std::size_t tiles = layer->m_bVisible ? std::ranges::count_if(layer->tiles, isTile) : 0;
    // Charges what was unpacked, if that is more than the cells, and rounds up to whole gids: 4
    // cells with 42 bytes of data cost (42 + 3) / 4 = 11.
    const std::size_t charged = std::max(cells, (data->size() + kGidSize - 1) / kGidSize);
    // Checked before either total grows, so a layer that is left out costs nothing and the totals
    // stay within the limits.
    if (charged * kGidSize > room || m_tilesRead + tiles > CCTMXLayerInfo::kMaxTiles)
        return leaveOutLayersFrom(*layer);
    m_cellsRead += charged;
    m_tilesRead += tiles;
}

void CCTMXMapInfo::leaveOutLayersFrom(CCTMXLayerInfo& layer)
{
    layer.tiles = {};
    // Makes finishData return early for the layers that follow, so the message is logged at most
    // once in a parse.
    m_isFull = true;
    CCEngineLog("{} holds more than {} cells or {} tiles in all: its layers from \"{}\" on are left empty",
                m_fileName.empty() ? "A map's text" : m_fileName, CCTMXLayerInfo::kMaxCells, CCTMXLayerInfo::kMaxTiles,
                layer.m_sName);
}

void CCTMXMapInfo::readObjectGroup(const Element& element)
{
    auto& group = append<CCTMXObjectGroup>(m_objectGroups);
    group.setGroupName(element.text("name"));
    // The offset is given in tiles and kept in pixels: 2 across with tiles 32 wide is 64.
    group.setPositionOffset({element.decimal("x") * m_tileSize.width, element.decimal("y") * m_tileSize.height});
    m_parentElement = TMXPropertyObjectGroup;
}

void CCTMXMapInfo::readObject(const Element& element)
{
    const auto* group = last<CCTMXObjectGroup>(m_objectGroups);
    if (!group)
        return;

    auto& object = append<CCDictionary>(group->getObjects());
    for (const char* key : {"name", "type", "width", "height", "gid"})
        setText(object, key, element.text(key));
    const CCPoint& offset = group->getPositionOffset();
    // The file counts y down from the top, while the object keeps its bottom edge counted up from
    // the map's bottom. In a map 320 high, y 64 and height 32 give a bottom of 96, which is stored
    // as 224.
    const std::int64_t bottom = element.integer("y") + saturate(offset.y) + element.integer("height");
    setText(object, "x", std::to_string(element.integer("x") + saturate(offset.x)));
    setText(object, "y", std::to_string(saturate(m_mapSize.height * m_tileSize.height) - bottom));
    m_parentElement = TMXPropertyObject;
}

/// Unlike the object's own, these y values count downwards, which scripts expect.
void CCTMXMapInfo::readPolygon(const Element& element)
{
    CCDictionary* object = lastObject();
    if (!object)
        return;

    // The group needs no check, since lastObject has just found an object in it.
    const CCPoint& offset = last<CCTMXObjectGroup>(m_objectGroups)->getPositionOffset();
    const auto points = makeRef<CCArray>();
    std::istringstream pieces(element.text("points"));
    // Points are parted by spaces and their numbers by commas: "0,0 32,16" gives two points, the
    // second with x 32 and y 16 before the offset is added.
    for (std::string piece; std::getline(pieces, piece, ' ');) {
        auto& point = append<CCDictionary>(points);
        std::istringstream coordinates(piece);
        for (const auto& [key, shift] : {std::pair("x", offset.x), std::pair("y", offset.y)}) {
            // A number that is not there leaves its key out: the piece "32" makes a point with x
            // and no y.
            if (std::string number; std::getline(coordinates, number, ','))
                setText(point, key, std::to_string(toInteger(number) + saturate(shift)));
        }
    }
    object->setObject(points, "points");
}

void CCTMXMapInfo::readProperty(const Element& element)
{
    // A property with no owner is dropped.
    if (CCDictionary* owner = propertyOwner())
        setText(*owner, element.text("name"), element.text("value"));
}

CCDictionary* CCTMXMapInfo::lastObject() const
{
    const auto* group = last<CCTMXObjectGroup>(m_objectGroups);
    return group ? last<CCDictionary>(group->getObjects()) : nullptr;
}

CCDictionary* CCTMXMapInfo::propertyOwner() const
{
    const auto propertiesOf = [](const TMXProperties* record) { return record ? record->getProperties() : nullptr; };
    switch (m_parentElement) {
    case TMXPropertyMap:
        return m_properties;
    case TMXPropertyLayer:
        return propertiesOf(last<CCTMXLayerInfo>(m_layers));
    case TMXPropertyObjectGroup:
        return propertiesOf(last<CCTMXObjectGroup>(m_objectGroups));
    case TMXPropertyObject:
        return lastObject();
    case TMXPropertyTile:
        // Looked up by gid, as tiles have no list of records with a last one. readTile has put an
        // empty dictionary there.
        return m_tileProperties->get<CCDictionary>(m_parentGid);
    default:
        return nullptr;
    }
}

} // namespace curtain
