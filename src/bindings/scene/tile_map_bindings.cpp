/*
 * Registers the tile map types with the script module: the parsed map description, the nodes that
 * show a map, its layers and object groups, and the constants that go with them. A script can load
 * a whole map through CCTMXTiledMap and ask it for layers, object groups and properties, or work
 * with CCTMXMapInfo to get at the parsed data. bindTileMaps is the entry point. CCTileMapAtlas and
 * CCTMXLayer build on CCAtlasNode and CCSpriteBatchNode, which bindSprites registers, so they rely
 * on those bindings for their inherited methods.
 */
#include "base/boxed.h"
#include "scene/sprites/sprite.h"
#include "scene/tilemaps/parallax_node.h"
#include "scene/tilemaps/tile_map_atlas.h"
#include "scene/tilemaps/tmx_layer.h"
#include "scene/tilemaps/tmx_map_info.h"
#include "scene/tilemaps/tmx_tiled_map.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

void bindConstants(Module& lua)
{
    // The chain works because each constant call hands back something that takes the next one. In
    // the TMX format the high bits of a cell hold its flips and the rest is the global tile id, so
    // a raw value of 0x80000005 means tile 5 flipped horizontally. The flag constants let scripts
    // take such values apart.
    lua.constant("TMXLayerAttribNone", TMXLayerAttribNone)
        .constant("TMXLayerAttribBase64", TMXLayerAttribBase64)
        .constant("TMXLayerAttribGzip", TMXLayerAttribGzip)
        .constant("TMXLayerAttribZlib", TMXLayerAttribZlib)
        .constant("TMXPropertyNone", TMXPropertyNone)
        .constant("TMXPropertyMap", TMXPropertyMap)
        .constant("TMXPropertyLayer", TMXPropertyLayer)
        .constant("TMXPropertyObjectGroup", TMXPropertyObjectGroup)
        .constant("TMXPropertyObject", TMXPropertyObject)
        .constant("TMXPropertyTile", TMXPropertyTile)
        .constant("kCCTMXTileHorizontalFlag", kCCTMXTileHorizontalFlag)
        .constant("kCCTMXTileVerticalFlag", kCCTMXTileVerticalFlag)
        .constant("kCCTMXTileDiagonalFlag", kCCTMXTileDiagonalFlag)
        .constant("kCCFlipedAll", kCCFlipedAll)
        .constant("kCCFlippedMask", kCCFlippedMask)
        .constant("CCTMXOrientationOrtho", CCTMXOrientationOrtho)
        .constant("CCTMXOrientationHex", CCTMXOrientationHex)
        .constant("CCTMXOrientationIso", CCTMXOrientationIso);
}

void bindLayerInfo(Module& lua)
{
    using T = CCTMXLayerInfo;
    // The data members are bound directly with field, so a script reads and writes them without a
    // setter in between, and nothing here checks a new value. Their script names keep the m_
    // prefix, which makes the C++ member names part of what scripts depend on.
    lua.type<T, CCObject>("CCTMXLayerInfo")
        .constructor<>()
        .destructor()
        .method<&T::getProperties>("getProperties")
        .field<&T::m_sName>("m_sName")
        .field<&T::m_tLayerSize>("m_tLayerSize")
        .field<&T::m_bVisible>("m_bVisible")
        .field<&T::m_cOpacity>("m_cOpacity")
        .field<&T::m_bOwnTiles>("m_bOwnTiles")
        .field<&T::m_uMinGID>("m_uMinGID")
        .field<&T::m_uMaxGID>("m_uMaxGID")
        .field<&T::m_tOffset>("m_tOffset");
}

void bindMapInfo(Module& lua)
{
    using T = CCTMXMapInfo;
    // There are two ways to get a filled object: the static format functions, or the constructor
    // followed by the matching init method. Both XML text forms accept nil as their second
    // argument. Most of the parsed data has getters alone; the setters are for the tile
    // properties, the current string and the file name.
    lua.type<T, CCObject>("CCTMXMapInfo")
        .constructor<>()
        .destructor()
        .function<&T::formatWithTMXFile>("formatWithTMXFile")
        .function<&T::formatWithXML>("formatWithXML", nullable<2>)
        .method<&T::initWithTMXFile>("initWithTMXFile")
        .method<&T::initWithXML>("initWithXML", nullable<2>)
        .method<&T::parseXMLFile>("parseXMLFile")
        .method<&T::parseXMLString>("parseXMLString")
        .method<&T::getOrientation>("getOrientation")
        .method<&T::getMapSize>("getMapSize")
        .method<&T::getTileSize>("getTileSize")
        .method<&T::getLayers>("getLayers")
        .method<&T::getTilesets>("getTilesets")
        .method<&T::getObjectGroups>("getObjectGroups")
        .method<&T::getParentElement>("getParentElement")
        .method<&T::getParentGID>("getParentGID")
        .method<&T::getLayerAttribs>("getLayerAttribs")
        .method<&T::getStoringCharacters>("getStoringCharacters")
        .method<&T::getProperties>("getProperties")
        .method<&T::getTileProperties>("getTileProperties")
        .method<&T::setTileProperties>("setTileProperties")
        .method<&T::getCurrentString>("getCurrentString")
        .method<&T::setCurrentString>("setCurrentString")
        .method<&T::getTMXFileName>("getTMXFileName")
        .method<&T::setTMXFileName>("setTMXFileName");
}

void bindTileMapAtlas(Module& lua)
{
    using T = CCTileMapAtlas;
    // Unlike the same calls on CCAtlasNode, create and initWithTileFile carry no nullable mark
    // here, so nil isn't announced as a valid first argument.
    lua.type<T, CCAtlasNode>("CCTileMapAtlas")
        .constructor<>()
        .destructor()
        .function<&T::create>("create")
        .method<&T::initWithTileFile>("initWithTileFile")
        .method<&T::tileAt>("tileAt")
        .method<&T::setTile>("setTile")
        .method<&T::releaseMap>("releaseMap");
}

void bindLayer(Module& lua)
{
    using T = CCTMXLayer;
    // As a CCSpriteBatchNode, a layer also has the batch methods in scripts, such as getTexture
    // and removeChildAtIndex. Both create and initWithTilesetInfo accept nil as their first
    // argument, and the two marks should stay in step, since they cover two ways to the same
    // setup.
    lua.type<T, CCSpriteBatchNode>("CCTMXLayer")
        .constructor<>()
        .destructor()
        .function<&T::create>("create", nullable<1>)
        .method<&T::initWithTilesetInfo>("initWithTilesetInfo", nullable<1>)
        .method<&T::getLayerSize>("getLayerSize")
        .method<&T::getMapTileSize>("getMapTileSize")
        .method<&T::getTileSet>("getTileSet")
        .method<&T::getLayerOrientation>("getLayerOrientation")
        .method<&T::getProperties>("getProperties")
        .method<&T::releaseMap>("releaseMap")
        .method<&T::tileAt>("tileAt")
        .method<&T::tileGIDAt>("tileGIDAt")
        .method<&T::setTileGID>("setTileGID")
        .method<&T::removeTileAt>("removeTileAt")
        .method<&T::positionAt>("positionAt")
        .method<&T::propertyNamed>("propertyNamed")
        .method<&T::getLayerName>("getLayerName");
}

void bindObjectGroup(Module& lua)
{
    using T = CCTMXObjectGroup;
    // With neither a factory nor a constructor here, scripts reach object groups through a map,
    // for example with objectGroupNamed or getObjectGroups. The position offset is the one value
    // that has a setter.
    lua.type<T, CCObject>("CCTMXObjectGroup")
        .method<&T::getGroupName>("getGroupName")
        .method<&T::propertyNamed>("propertyNamed")
        .method<&T::objectNamed>("objectNamed")
        .method<&T::getPositionOffset>("getPositionOffset")
        .method<&T::setPositionOffset>("setPositionOffset")
        .method<&T::getProperties>("getProperties")
        .method<&T::getObjects>("getObjects");
}

void bindTiledMap(Module& lua)
{
    using T = CCTMXTiledMap;
    // create and createWithXML are the two ways in, and the second accepts nil as its second
    // argument. The map's size, tile size and orientation are read-only for scripts, because no
    // setters are bound.
    lua.type<T, CCNode>("CCTMXTiledMap")
        .function<&T::create>("create")
        .function<&T::createWithXML>("createWithXML", nullable<2>)
        .method<&T::layerNamed>("layerNamed")
        .method<&T::objectGroupNamed>("objectGroupNamed")
        .method<&T::propertyNamed>("propertyNamed")
        .method<&T::propertiesForGID>("propertiesForGID")
        .method<&T::getMapSize>("getMapSize")
        .method<&T::getTileSize>("getTileSize")
        .method<&T::getMapOrientation>("getMapOrientation")
        .method<&T::getObjectGroups>("getObjectGroups")
        .method<&T::getProperties>("getProperties");
}

} // namespace

void bindTileMaps(Module& lua)
{
    // The overload takes a child, an unsigned number and two points. It shares the name addChild
    // with the forms that CCNode has for one to three arguments, so the exact parameter types are
    // needed to pick it.
    lua.type<CCParallaxNode, CCNode>("CCParallaxNode")
        .function<&CCParallaxNode::create>("create")
        .method<overload<CCNode*, unsigned, const CCPoint&, const CCPoint&>(&CCParallaxNode::addChild)>("addChild");
    lua.type<CCTMXTilesetInfo, CCObject>("CCTMXTilesetInfo")
        .constructor<>()
        .destructor()
        .method<&CCTMXTilesetInfo::rectForGID>("rectForGID");

    bindConstants(lua);
    bindLayerInfo(lua);
    bindMapInfo(lua);
    bindTileMapAtlas(lua);
    bindLayer(lua);
    bindObjectGroup(lua);
    bindTiledMap(lua);
}

} // namespace curtain
