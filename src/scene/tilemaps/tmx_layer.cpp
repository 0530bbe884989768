/*
 * Shows one map layer as a batch of quads, and turns a quad into a real sprite only on request.
 * Gids are kept per cell, and an ascending list of the cells that have quads runs parallel to the
 * atlas, so a cell's place in that list is its quad's index. Inserting and removing must change
 * gids, list and atlas together. Quads without a sprite are written by one reused stamp sprite,
 * which is set up by the same code as the real ones.
 */
#include "scene/tilemaps/tmx_layer.h"

#include "base/boxed.h"
#include "gfx/render_stats.h"
#include "gfx/shader_cache.h"
#include "gfx/texture_atlas.h"
#include "gfx/texture_cache.h"
#include "scene/sprites/sprite.h"
#include "scene/tilemaps/tmx_map_info.h"

#include <algorithm>

namespace curtain {

static_assert(CCTMXLayerInfo::kMaxTiles <= CCTextureAtlas::kMaxCapacity, "a map's tiles fit in one layer's atlas");

namespace {

bool isTile(std::uint32_t gid)
{
    // The mask strips the flags, so a gid that has flags but no number counts as empty.
    return (gid & kCCFlippedMask) != 0;
}

} // namespace

CCTMXLayer* CCTMXLayer::create(CCTMXTilesetInfo* tileset, const CCTMXLayerInfo& layer, const CCTMXMapInfo& map)
{
    return createWith(&CCTMXLayer::initWithTilesetInfo, tileset, layer, map);
}

bool CCTMXLayer::initWithTilesetInfo(CCTMXTilesetInfo* tileset, const CCTMXLayerInfo& layer, const CCTMXMapInfo& map)
{
    const std::size_t cellCount = layer.cellCount();
    if (!tileset || cellCount == 0 || layer.tiles.size() < cellCount)
        return false;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(tileset->sourceImage);
    if (!initWithTexture(texture, static_cast<unsigned>(std::ranges::count_if(layer.tiles, isTile))))
        return false;
    removeAllChildren();
    texture->setAliasTexParameters();
    tileset->imageSize = texture->getContentSizeInPixels();

    // The fields down to the properties must be set before stampTiles, since placing and cutting a
    // tile reads the tile size, orientation, opacity, scale and vertex z.
    m_name = layer.m_sName;
    m_layerSize = layer.m_tLayerSize;
    m_tileSize = map.getTileSize();
    m_tileset = tileset;
    m_orientation = map.getOrientation();
    m_tileOpacity = layer.m_cOpacity;
    m_contentScale = contentScaleFactor();
    m_properties = CCDictionary::createWithDictionary(layer.getProperties());
    applyLayerProperties();
    setPosition(offsetInPixels(layer.m_tOffset) / m_contentScale);
    setContentSize(CCSize(m_layerSize.width * m_tileSize.width, m_layerSize.height * m_tileSize.height)
                   / m_contentScale);

    // Gids beyond the layer's cells are dropped, so that the count of m_tiles matches the grid.
    m_tiles.assign(layer.tiles.begin(), layer.tiles.begin() + cellCount);
    stampTiles();
    return true;
}

void CCTMXLayer::setTileSet(CCTMXTilesetInfo* tileset)
{
    if (tileset)
        m_tileset = tileset;
}

void CCTMXLayer::setTiles(std::vector<std::uint32_t> tiles)
{
    if (tiles.size() != cellCountOf(m_layerSize))
        return;
    // Held, since cleaning up the children may run code that lets go of the layer.
    const Ref<CCTMXLayer> self = this;
    // Has to come before the new gids are moved in, because it sets every gid in m_tiles to 0.
    removeAllChildrenWithCleanup(true);
    m_tiles = std::move(tiles);
    stampTiles();
}

void CCTMXLayer::stampTiles()
{
    for (Cell cell = 0; cell < m_tiles.size(); ++cell) {
        // Cells come in ascending order, so each quad goes at the end and the list stays sorted.
        // If an insertion fails the list does not grow, and the next tile takes the same index.
        if (isTile(m_tiles[cell]))
            insertTileQuad(cell, static_cast<unsigned>(m_cellsOfQuads.size()));
    }
}

CCPoint CCTMXLayer::offsetInPixels(const CCPoint& offsetInTiles) const
{
    const auto [x, y] = offsetInTiles;
    // With tiles of 64 by 32, an offset of (2, 1) gives (32 * 1, 16 * -3) = (32, -48).
    if (m_orientation == CCTMXOrientationIso)
        return {m_tileSize.width / 2 * (x - y), m_tileSize.height / 2 * (-x - y)};
    // Subtracting from 0 instead of negating gives 0, not -0, for a layer without an offset.
    return m_orientation == CCTMXOrientationHex ? CCPointZero
                                                : CCPoint(x * m_tileSize.width, 0 - y * m_tileSize.height);
}

void CCTMXLayer::applyLayerProperties()
{
    const CCString* vertexZ = m_properties->valueForKey("cc_vertexz");
    m_automaticVertexZ = vertexZ->text() == "automatic";
    m_tileVertexZ = vertexZ->intValue();
    m_alphaThreshold = m_properties->valueForKey("cc_alpha_func")->floatValue();
    // Only automatic depth needs the alpha test; with a fixed vertex z the layer keeps the program
    // it has.
    if (m_automaticVertexZ)
        setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColorAlphaTest));
}

void CCTMXLayer::draw()
{
    // Other layers and clipping nodes share the program, so its threshold does not last.
    if (CCGLProgram* program = m_automaticVertexZ ? getShaderProgram() : nullptr) {
        // A uniform is set on the program in use, so this comes first.
        program->use();
        program->setUniform1f(program->getUniformLocation("CC_alpha_value"), m_alphaThreshold);
    }
    CCSpriteBatchNode::draw();
}

CCPoint CCTMXLayer::positionAt(const CCPoint& coordinate) const
{
    const auto [x, y] = coordinate;
    const auto [width, height] = m_tileSize;
    // Rows count from the top but pixels from the bottom: with 10 rows of height 32, row 0 lies at
    // 288 and row 9 at 0.
    CCPoint pixels(x * width, (m_layerSize.height - y - 1) * height);
    // In a 10 by 10 layer with tiles of 64 by 32, the isometric cell (0, 0) lies at (32 * 9, 16 *
    // 18) = (288, 288). Hexagonal columns are three quarters of a tile apart, and odd ones sit
    // half a tile lower.
    if (m_orientation == CCTMXOrientationIso)
        pixels = {width / 2 * (m_layerSize.width + x - y - 1), height / 2 * (2 * m_layerSize.height - x - y - 2)};
    else if (m_orientation == CCTMXOrientationHex)
        pixels = {pixels.x * 3 / 4, pixels.y - (saturate(x) % 2 == 1 ? height / 2 : 0)};
    return pixels / m_contentScale;
}

float CCTMXLayer::vertexZAt(const CCPoint& coordinate) const
{
    if (!m_automaticVertexZ)
        return static_cast<float>(m_tileVertexZ);
    // Grows towards the viewer and stays below 0: in a 10 by 10 layer, cell (0, 0) gets -20 and
    // cell (9, 9) gets -2. The orthogonal case below depends on the row alone, from -10 to -1.
    if (m_orientation == CCTMXOrientationIso)
        return coordinate.x + coordinate.y - m_layerSize.width - m_layerSize.height;
    return m_orientation == CCTMXOrientationHex ? 0 : coordinate.y - m_layerSize.height;
}

CCPoint CCTMXLayer::coordinateOf(Cell cell) const
{
    const auto width = static_cast<Cell>(m_layerSize.width);
    return CCPoint(cell % width, cell / width);
}

unsigned CCTMXLayer::atlasIndexOf(Cell cell) const
{
    // If cells 2, 5 and 9 have quads, cell 5 gives 1, its own quad, and cell 6 gives 2, where a
    // new quad keeps the list ascending.
    return static_cast<unsigned>(std::ranges::lower_bound(m_cellsOfQuads, cell) - m_cellsOfQuads.begin());
}

CCRect CCTMXLayer::textureRectOf(Cell cell) const
{
    const CCRect pixels = m_tileset->rectForGID(m_tiles[cell]);
    return {pixels.origin / m_contentScale, pixels.size / m_contentScale};
}

void CCTMXLayer::configureTileSprite(CCSprite& sprite, Cell cell) const
{
    const bool horizontal = m_tiles[cell] & kCCTMXTileHorizontalFlag;
    const bool vertical = m_tiles[cell] & kCCTMXTileVerticalFlag;
    const bool diagonal = m_tiles[cell] & kCCTMXTileDiagonalFlag;
    const CCRect rect = textureRectOf(cell);
    const CCPoint coordinate = coordinateOf(cell);

    sprite.setTextureRect(rect);
    sprite.setVertexZ(vertexZAt(coordinate));
    sprite.setOpacity(m_tileOpacity);
    // A tile that is mirrored across its diagonal is turned about its centre.
    sprite.setAnchorPoint(diagonal ? CCPoint(0.5f, 0.5f) : CCPointZero);
    // A quarter turn swaps the sides, so the centre uses half the height across and half the width
    // up: a rect of 32 by 48 has its centre at (24, 16) from the cell's corner.
    sprite.setPosition(positionAt(coordinate)
                       + (diagonal ? CCPoint(rect.size.height / 2, rect.size.width / 2) : CCPointZero));
    // The four diagonal cases come from two turns and one flip: diagonal alone is 270 with a flip,
    // with horizontal 90, with vertical 270, and with both 90 with a flip.
    sprite.setRotation(!diagonal ? 0 : horizontal ? 90 : 270);
    sprite.setFlipX(diagonal ? horizontal == vertical : horizontal);
    sprite.setFlipY(!diagonal && vertical);
}

CCSprite& CCTMXLayer::stampFor(Cell cell)
{
    // The batch's texture can be replaced, and a stamp of the old one would no longer belong to
    // it.
    if (!m_stamp || m_stamp->getTexture() != getTexture())
        m_stamp = CCSprite::createWithTexture(getTexture());
    // setTileGID leaves the index of the quad it rewrote on the stamp, which must not carry over
    // to the next use.
    m_stamp->setAtlasIndex(kCCSpriteIndexNotInitialized);
    configureTileSprite(*m_stamp, cell);
    return *m_stamp;
}

void CCTMXLayer::insertTileQuad(Cell cell, unsigned index)
{
    // When the atlas takes no quad the gid is cleared, so that each filled cell still has exactly
    // one entry in the list.
    if (insertQuadFromSprite(&stampFor(cell), index))
        m_cellsOfQuads.insert(m_cellsOfQuads.begin() + index, cell);
    else
        m_tiles[cell] = 0;
}

void CCTMXLayer::forgetQuad(unsigned index)
{
    // The list is already empty after releaseMap or while all children are being removed; a sprite
    // that goes then has nothing to forget.
    if (index >= m_cellsOfQuads.size())
        return;
    m_tiles[m_cellsOfQuads[index]] = 0;
    m_cellsOfQuads.erase(m_cellsOfQuads.begin() + index);
}

std::uint32_t CCTMXLayer::tileGIDAt(const CCPoint& coordinate) const
{
    const std::optional<Cell> cell = cellAt(coordinate);
    return cell ? m_tiles[*cell] & kCCFlippedMask : 0;
}

void CCTMXLayer::setTileGID(std::uint32_t gid, const CCPoint& coordinate)
{
    if (!isTile(gid))
        return removeTileAt(coordinate);
    const std::optional<Cell> cell = cellAt(coordinate);
    if (!cell || m_tiles[*cell] == gid)
        return;

    // Stored before anything is drawn, since configureTileSprite and textureRectOf read the gid
    // from m_tiles.
    const std::uint32_t before = std::exchange(m_tiles[*cell], gid);
    const unsigned index = atlasIndexOf(*cell);
    if (!isTile(before))
        return insertTileQuad(*cell, index);

    if (CCSprite* sprite = descendantAt(index)) {
        // What a script has done to the sprite stays, unless the tile is to be turned another way.
        if ((before ^ gid) & kCCFlipedAll)
            configureTileSprite(*sprite, *cell);
        else
            sprite->setTextureRect(textureRectOf(*cell));
        return;
    }
    // Rewrites the quad in place: the number of quads stays the same, so the list needs no change.
    // The stamp must be dirty, or updateTransform would leave the quad as it was.
    CCSprite& stamp = stampFor(*cell);
    stamp.setBatchNode(this);
    stamp.setAtlasIndex(index);
    stamp.setDirty(true);
    stamp.updateTransform();
}

void CCTMXLayer::removeTileAt(const CCPoint& coordinate)
{
    if (tileGIDAt(coordinate) == 0)
        return;
    const unsigned index = atlasIndexOf(*cellAt(coordinate));
    // Removing the sprite leads to childRemoved, which forgets the quad. Doing that here as well
    // would take out the next tile's entry.
    if (CCSprite* sprite = descendantAt(index))
        return removeChild(sprite, true);
    forgetQuad(index);
    removeBareQuad(index);
}

CCSprite* CCTMXLayer::tileAt(const CCPoint& coordinate)
{
    if (tileGIDAt(coordinate) == 0)
        return nullptr;
    const Cell cell = *cellAt(coordinate);
    const unsigned index = atlasIndexOf(cell);
    if (!descendantAt(index)) {
        CCSprite* sprite = CCSprite::createWithTexture(getTexture());
        configureTileSprite(*sprite, cell);
        // The sprite takes over the quad that the tile already has, so neither the list nor the
        // other indices move.
        addSpriteWithoutQuad(sprite, index, static_cast<int>(cell));
    }
    return descendantAt(index);
}

void CCTMXLayer::releaseMap()
{
    // Assigning new vectors gives the memory back, which clear would not. With no gids, cellAt
    // finds no cell, and so reads and changes end there.
    m_tiles = std::vector<std::uint32_t>();
    m_cellsOfQuads = std::vector<Cell>();
}

void CCTMXLayer::removeAllChildrenWithCleanup(bool cleanup)
{
    // Set to 0 rather than cleared, so that the cells remain and setTileGID can fill them again.
    std::ranges::fill(m_tiles, 0);
    m_cellsOfQuads.clear();
    CCSpriteBatchNode::removeAllChildrenWithCleanup(cleanup);
}

void CCTMXLayer::childRemoved(CCNode& child)
{
    // Comes before the base class handles the removal, while the sprite still has the index of its
    // quad.
    forgetQuad(static_cast<CCSprite&>(child).getAtlasIndex());
    CCSpriteBatchNode::childRemoved(child);
}

} // namespace curtain
