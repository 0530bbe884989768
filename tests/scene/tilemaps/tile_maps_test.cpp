// What only native callers reach of tile maps and parallax nodes. The rest is tested in tests/scripts/tilemaps.

#include "base/base64.h"
#include "base/boxed.h"
#include "base/compression.h"
#include "scene/sprites/sprite.h"
#include "scene/tilemaps/parallax_node.h"
#include "scene/tilemaps/tile_map_atlas.h"
#include "scene/tilemaps/tmx_layer.h"
#include "scene/tilemaps/tmx_map_info.h"
#include "scene/tilemaps/tmx_tiled_map.h"
#include "support/log_capture.h"
#include "support/sample_images.h"
#include "support/scratch_folder.h"
#include "support/stage/stage_test.h"

#include <fmt/format.h>

#include <map>

namespace curtain::test {
namespace {

const ccColor3B kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

/// A 2 x 2 layer of 8-pixel tiles cut from the quarters picture, whose gids 1, 2 and 3 are red, green and blue. It
/// starts as red, green, blue and nothing, in reading order.
const std::string kMap = R"(<map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8">
    <tileset firstgid="1" tilewidth="8" tileheight="8"><image source="quarters.png"/></tileset>
    <layer name="ground" width="2" height="2"><data encoding="base64">AQAAAAIAAAADAAAAAAAAAA==</data></layer>
    <objectgroup name="things"/></map>)";

class TileMaps : public StageTest {
protected:
    // The sample folder is given along with the text because the tileset names its picture without
    // a path. The result is null if the map can't be made, and callers that go on to use it check
    // for that or for its layer.
    CCTMXTiledMap* addMap()
    {
        CCTMXTiledMap* map = CCTMXTiledMap::createWithXML(kMap, sampleImagePath(""));
        return map ? add(map) : nullptr;
    }

    /// The four tiles of the layer, in reading order.
    std::vector<ccColor3B> drawnTiles()
    {
        // Draws first, so that the pixels show the latest changes. Heights count from the bottom
        // of the stage, so the upper row of the map is read at 12 and the lower one at 4.
        step();
        return {pixelAt(4, 12), pixelAt(12, 12), pixelAt(4, 4), pixelAt(12, 4)};
    }
};

// The map info keeps its reading state between calls of parseXMLString. Each part below sets the
// state that a parser would have reached by then, reads a fragment and looks for the result in the
// very object that was handed in.
TEST_F(TileMaps, SettersOfTheMapInfoSteerWhatIsReadNext)
{
    const Ref<CCTMXMapInfo> info = CCTMXMapInfo::formatWithXML("<map/>", "pictures");
    ASSERT_TRUE(info);
    info->setMapSize({2, 10});
    info->setTileSize({32, 32});
    const auto groups = makeRef<CCArray>();
    info->setObjectGroups(*groups);
    // An object 64 from the top and 32 high, in a group shifted by one tile, on a map 10 tiles of 32 high.
    info->parseXMLString(R"(<objectgroup x="1"><object name="box" x="5" y="64" height="32"/></objectgroup>)");
    const auto* group = groups->get<CCTMXObjectGroup>(0);
    ASSERT_TRUE(group);
    const CCDictionary* box = group->objectNamed("box");
    ASSERT_TRUE(box);
    // The group's shift is one tile, so x is 5 + 32 = 37. Heights are turned to count from the
    // bottom: 10 * 32 - 64 - 32 = 224.
    EXPECT_EQ(box->get<CCString>("x")->text(), "37");
    EXPECT_EQ(box->get<CCString>("y")->text(), "224");

    const auto layers = makeRef<CCArray>();
    const auto layer = makeRef<CCTMXLayerInfo>();
    layer->m_tLayerSize = {2, 1};
    layers->addObject(layer);
    info->setLayers(*layers);
    // The parent element decides who receives a property. Here it is the layer in the array set
    // just above, which must be there before the text is read.
    info->setParentElement(TMXPropertyLayer);
    info->parseXMLString(R"(<property name="solid" value="yes"/>)");
    EXPECT_EQ(layer->propertyNamed("solid")->text(), "yes");

    info->parseXMLString(R"(<data encoding="base64">AQAAAAIAAAA=</data>)");
    EXPECT_EQ(layer->tiles, (std::vector<std::uint32_t>{1, 2}));

    const auto tilesets = makeRef<CCArray>();
    const auto tileset = makeRef<CCTMXTilesetInfo>();
    tilesets->addObject(tileset);
    info->setTilesets(*tilesets);
    // The source is joined to the folder "pictures" that the info was made with, and goes to the
    // tileset in the array.
    info->parseXMLString(R"(<image source="rocks.png"/>)");
    EXPECT_EQ(tileset->sourceImage, "pictures/rocks.png");

    const auto tileProperties = makeRef<CCDictionary>();
    tileProperties->setObject(makeRef<CCDictionary>(), 7);
    info->setTileProperties(*tileProperties);
    info->setParentElement(TMXPropertyTile);
    // Tile properties are kept by gid, so the parent gid picks the dictionary stored under 7.
    info->setParentGID(7);
    info->parseXMLString(R"(<property name="deep" value="1"/>)");
    EXPECT_EQ(tileProperties->get<CCDictionary>(7)->get<CCString>("deep")->text(), "1");

    const auto properties = makeRef<CCDictionary>();
    info->setProperties(*properties);
    info->setParentElement(TMXPropertyMap);
    // With this on, the text between the tags is gathered as the current string, while the
    // property still takes its value from the attribute.
    info->setStoringCharacters(true);
    info->parseXMLString(R"(<property name="sky" value="grey">ab</property>)");
    EXPECT_EQ(properties->get<CCString>("sky")->text(), "grey");
    EXPECT_EQ(info->getCurrentString(), "ab");

    info->setOrientation(CCTMXOrientationIso);
    info->setLayerAttribs(TMXLayerAttribBase64 | TMXLayerAttribZlib);
    EXPECT_EQ(info->getOrientation(), CCTMXOrientationIso);
    // The two attributes are separate bits, 2 and 8, which makes 10 together.
    EXPECT_EQ(info->getLayerAttribs(), 10);
}

TEST_F(TileMaps, TheMapsLookupsReadWhatTheyAreGiven)
{
    CCTMXTiledMap* map = addMap();
    ASSERT_TRUE(map);
    const auto group = makeRef<CCTMXObjectGroup>();
    group->setGroupName("birds");
    const auto objects = makeRef<CCArray>();
    const auto bird = makeRef<CCDictionary>();
    bird->setObject(CCString::create("crow"), "name");
    objects->addObject(bird);
    group->setObjects(*objects);
    const auto groups = makeRef<CCArray>();
    groups->addObject(group);
    map->setObjectGroups(*groups);
    // The new array replaces the groups read from the text, so the map's own "things" can no
    // longer be found.
    EXPECT_EQ(map->objectGroupNamed("things"), nullptr);
    EXPECT_EQ(map->objectGroupNamed("birds")->objectNamed("crow"), bird);

    const auto properties = makeRef<CCDictionary>();
    properties->setObject(CCString::create("night"), "time");
    // The map and the group share the same property lookup, so one loop tests both with the same
    // dictionary.
    for (TMXProperties* owner : std::initializer_list<TMXProperties*>{map, group.get()}) {
        owner->setProperties(*properties);
        EXPECT_EQ(owner->propertyNamed("time")->text(), "night");
    }

    map->setMapSize({5, 6});
    map->setTileSize({7, 8});
    map->setMapOrientation(CCTMXOrientationHex);
    EXPECT_EQ(map->getMapSize(), CCSize(5, 6));
    EXPECT_EQ(map->getTileSize(), CCSize(7, 8));
    EXPECT_EQ(map->getMapOrientation(), CCTMXOrientationHex);
    // The sizes and the orientation set on the map are only what its getters report. The layer
    // that is already built keeps its own and draws as before.
    EXPECT_EQ(drawnTiles(), (std::vector{kRed, kGreen, kBlue, kBlack}));
}

TEST_F(TileMaps, NewTilesReplaceEveryTileThereIsAndOthersOfAnotherCountChangeNothing)
{
    CCTMXLayer* layer = addMap()->layerNamed("ground");
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getTiles(), (std::vector<std::uint32_t>{1, 2, 3, 0}));
    // Takes a tile out as an object before the cells are replaced. It must not stay behind as a
    // child, or it would go on showing red in a cell that now holds gid 3.
    ASSERT_TRUE(layer->tileAt({0, 0}));

    layer->setTiles({3, 0, 0, 1});
    EXPECT_EQ(drawnTiles(), (std::vector{kBlue, kBlack, kBlack, kRed}));
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(layer->tileGIDAt({1, 1}), 1u);

    // Two gids don't fit a layer of four cells, so the call is ignored as a whole instead of
    // filling the first two.
    layer->setTiles({1, 1});
    EXPECT_EQ(drawnTiles(), (std::vector{kBlue, kBlack, kBlack, kRed}));
    // A single cell can still be changed after both calls: the empty second cell turns green and
    // its neighbours stay as they are.
    layer->setTileGID(2, {1, 0});
    EXPECT_EQ(drawnTiles(), (std::vector{kBlue, kGreen, kBlack, kRed}));
}

TEST_F(TileMaps, ANewTileSetCutsTheTilesThatComeAfterwards)
{
    CCTMXLayer* layer = addMap()->layerNamed("ground");
    ASSERT_TRUE(layer);
    const auto shifted = makeRef<CCTMXTilesetInfo>();
    // A gid less the first gid is the tile's place in the picture. With 1, gid 3 was the third
    // tile, blue; with 2 it is 3 - 2 = 1, the green one. The three cells already drawn keep their
    // colours.
    shifted->firstGid = 2;
    shifted->tileSize = {8, 8};
    shifted->imageSize = {16, 16};
    layer->setTileSet(shifted);
    // Null is ignored, so the layer keeps the set it has.
    layer->setTileSet(nullptr);
    EXPECT_EQ(layer->getTileSet(), shifted);

    // Gid 3 is now the second tile of the picture.
    layer->setTileGID(3, {1, 1});
    EXPECT_EQ(drawnTiles(), (std::vector{kRed, kGreen, kBlue, kGreen}));
}

TEST_F(TileMaps, APlaceFollowsTheLayersSizesAndOrientation)
{
    CCTMXLayer* layer = addMap()->layerNamed("ground");
    ASSERT_TRUE(layer);
    layer->setMapTileSize({4, 4});
    // Rows count from the top and positions from the bottom. In a layer 2 high, row 0 lies at (2 -
    // 0 - 1) * 4 = 4; in one 3 high, as set next, at (3 - 0 - 1) * 4 = 8.
    EXPECT_EQ(layer->positionAt({1, 0}), CCPoint(4, 4));
    layer->setLayerSize({3, 3});
    EXPECT_EQ(layer->positionAt({1, 0}), CCPoint(4, 8));
    layer->setLayerOrientation(CCTMXOrientationIso);
    // In an isometric layer of 3 x 3, x is 4 / 2 * (3 + 1 - 0 - 1) = 6 and y is 4 / 2 * (2 * 3 - 1
    // - 0 - 2) = 6.
    EXPECT_EQ(layer->positionAt({1, 0}), CCPoint(6, 6));
    EXPECT_EQ(layer->getLayerOrientation(), CCTMXOrientationIso);
}

TEST_F(TileMaps, AParallaxChildHasARecordWhileItIsThere)
{
    CCNode* parent = add(CCNode::create());
    parent->setPosition(50, 0);
    auto* parallax = CCParallaxNode::create();
    parent->addChild(parallax);
    parallax->setPosition(10, 20);

    const auto child = makeRef<CCNode>();
    parallax->addChild(child, 0, {2, 2}, {1, 1});
    // Adding a child places it at once, from the node's own position times the ratio plus the
    // offset: 10 * 2 + 1 = 21 and 20 * 2 + 1 = 41. The parent's 50 does not count yet.
    EXPECT_EQ(child->getPosition(), CCPoint(21, 41));
    parallax->removeChild(child, true);
    parallax->addChild(child, 0, {0.5f, 1}, {0, 0});
    // One record and not two: removing the child dropped its first record. The test's own
    // reference kept the child alive in between.
    ASSERT_EQ(parallax->getParallaxArray()->count(), 1u);
    const auto* record = parallax->getParallaxArray()->get<CCPointObject>(0);
    EXPECT_EQ(record->getChild(), child);
    EXPECT_EQ(record->getRatio(), CCPoint(0.5f, 1));
    EXPECT_EQ(record->getOffset(), CCPointZero);

    // At (60, 20) from the scene's origin, the child shifts by half of 60.
    parallax->setPosition(10, 0);
    step();
    // Drawing uses the position from the scene's origin, 50 + 10 = 60. The child is moved back by
    // that and forward by its share: -60 + 60 * 0.5 = -30.
    EXPECT_EQ(child->getPosition(), CCPoint(-30, 0));

    parallax->removeAllChildren();
    EXPECT_EQ(parallax->getParallaxArray()->count(), 0u);
}

TEST_F(TileMaps, AParallaxNodeFollowsTheRecordsItIsGiven)
{
    auto* parallax = add(CCParallaxNode::create());
    const auto child = makeRef<CCNode>();
    parallax->addChild(child);
    CCPointObject* record = CCPointObject::pointWithRatio({0, 0}, {3, 4});
    record->setChild(child);
    const auto records = makeRef<CCArray>();
    records->addObject(record);
    // Neither this string nor the record whose child is gone may stop the node from placing the
    // child of the first record.
    records->addObject(CCString::create("not a record"));
    {
        // A record outlives its child.
        const auto gone = makeRef<CCNode>();
        CCPointObject* orphan = CCPointObject::pointWithRatio({1, 1}, {0, 0});
        orphan->setChild(gone);
        records->addObject(orphan);
    }
    parallax->setParallaxArray(*records);
    EXPECT_EQ(parallax->getParallaxArray(), records);

    parallax->setPosition(100, 50);
    step();
    // With a ratio of 0 the child stands still on the stage, apart from its offset: -100 + 3 = -97
    // and -50 + 4 = -46.
    EXPECT_EQ(child->getPosition(), CCPoint(-97, -46));
    EXPECT_EQ(records->get<CCPointObject>(2)->getChild(), nullptr);

    // The node holds the same record, so changing it here is enough and the array need not be set
    // again.
    record->setRatio({1, 1});
    record->setOffset({0, 0});
    parallax->setPosition(0, 0);
    step();
    EXPECT_EQ(child->getPosition(), CCPointZero);
}

/// A TGA picture of 24 bits, with its pixels given as red values from the bottom row up.
std::string mapPicture(int width, int height, std::initializer_list<char> reds)
{
    // Width and height fill only the low byte of their two-byte fields, so a side must stay below
    // 256.
    std::string file{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, char(width), 0, char(height), 0, 24, 0};
    // A pixel is stored as blue, green, red, which puts the red value last. Once read, it comes
    // first, as the test of the atlas shows.
    for (const char red : reds)
        file += std::string{0, 0, red};
    return file;
}

/// A map of square layers, each a layer's name, its visibility and the gid of all its cells, with so many gids of data.
std::string mapOf(int side, std::size_t gids, const std::vector<std::tuple<std::string, bool, std::uint32_t>>& layers)
{
    std::string text = fmt::format(R"(<map orientation="orthogonal" width="{0}" height="{0}" tilewidth="8"
        tileheight="8"><tileset firstgid="1" tilewidth="8" tileheight="8"><image source="quarters.png"/></tileset>)",
                                   side);
    // Layers with the same gid share one packed text, so the millions of cells of the large cases
    // are packed once for each gid and not once for each layer.
    std::map<std::uint32_t, std::string> dataOfGids;
    for (const auto& [name, visible, gid] : layers) {
        std::string& data = dataOfGids[gid];
        if (data.empty()) {
            // The number of gids is given apart from the layer's size, so that a layer of one cell
            // can carry far more data than it needs.
            const std::vector<std::uint32_t> cells(gids, gid);
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(cells.data());
            data = base64Encode(ZipUtils::deflateMemory(ByteView(bytes, cells.size() * 4)));
        }
        text += fmt::format(R"(<layer name="{}" width="{}" height="{}" visible="{}"><data encoding="base64"
            compression="zlib">{}</data></layer>)",
                            name, side, side, visible ? 1 : 0, data);
    }
    return text + "</map>";
}

TEST_F(TileMaps, TheLayersOfAMapTogetherHoldNoMoreThanOneLayerMay)
{
    // Up to 2 Mi tiles in all, and 16 Mi cells, each layer counted with all the data it unpacks to. The layers past
    // the bound are left empty, with one line for the map.
    const struct {
        int side;
        std::size_t gids;
        std::vector<std::tuple<std::string, bool, std::uint32_t>> layers;
        std::vector<bool> filled;
    } cases[] = {
        {1024,
         1 << 20,
         {{"a", true, 1}, {"hidden", false, 1}, {"b", true, 1}, {"c", true, 1}, {"d", true, 0}},
         {true, true, true, false, false}},
        {1, 1 << 24, {{"a", true, 1}, {"b", true, 1}}, {true, false}},
        {2, 4, {{"a", true, 1}, {"b", true, 2}}, {true, true}},
    };
    for (const auto& [side, gids, layers, filled] : cases) {
        // A new capture for each case, so the count below covers one map only.
        const LogCapture log;
        const Ref<CCTMXMapInfo> info = CCTMXMapInfo::formatWithXML(mapOf(side, gids, layers), sampleImagePath(""));
        ASSERT_TRUE(info);
        std::vector<bool> read;
        for (CCObject* layer : *info->getLayers())
            read.push_back(!static_cast<CCTMXLayerInfo*>(layer)->tiles.empty());
        EXPECT_EQ(read, filled) << side;
        const bool isCut = std::find(filled.begin(), filled.end(), false) != filled.end();
        EXPECT_EQ(log.count("A map's text holds more than 16777216 cells or 2097152 tiles in all: its layers from"),
                  isCut ? 1 : 0)
            << side;
    }
}

TEST_F(TileMaps, ATileMapAtlasReadsAndDrawsTheMapImageItHas)
{
    const ScratchFolder folder;
    // Tile 1 is green, tile 2 blue.
    const auto map = CCTileMapAtlas::create(sampleImagePath("quarters.png"),
                                            folder.write("map.tga", mapPicture(2, 1, {1, 0})), 8, 8);
    ASSERT_TRUE(map);
    add(map);
    const TGAImageRecord* image = map->getMapImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->pixels, (Bytes{1, 0, 0, 0, 0, 0}));
    step();
    EXPECT_EQ(pixelAt(4, 4), kGreen);

    // The new picture fills the other cell, which the one quad then shows.
    TGAImageRecord next = *image;
    // The red value alone picks the tile: the second cell shows tile 2, blue, whatever its 9s say.
    // Exactly one cell is filled, as before, to match the one quad.
    next.pixels = {0, 0, 0, 2, 9, 9};
    map->setMapImage(std::move(next));
    // tileAt reads the new picture straight away, before updateAtlasValues has brought the quads
    // in line with it.
    EXPECT_EQ(map->tileAt({1, 0}), (ccColor3B{2, 9, 9}));
    map->updateAtlasValues();
    step();
    EXPECT_EQ(pixelAt(4, 4), kBlack);
    EXPECT_EQ(pixelAt(12, 4), kBlue);

    map->releaseMap();
    EXPECT_EQ(map->getMapImage(), nullptr);
    // Without a picture each lookup must give black instead of reading pixels that are gone.
    EXPECT_EQ(map->tileAt({1, 0}), kBlack);
}

} // namespace
} // namespace curtain::test
