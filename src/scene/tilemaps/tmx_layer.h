#pragma once

#include "scene/sprites/sprite_batch_node.h"
#include "scene/tilemaps/tile_grid.h"
#include "scene/tilemaps/tmx_records.h"

namespace curtain {

class CCTMXMapInfo;

/// One layer of a tile map, drawn from one tile set. Each tile is a quad, and has a sprite only once that is asked for.
/// A coordinate is a column and a row from the top. One outside the layer has no tile, and takes none.
class CCTMXLayer : public CCSpriteBatchNode, public TMXProperties {
public:
    /// Null without a tile set, its image, or a gid for every cell.
    static CCTMXLayer* create(CCTMXTilesetInfo* tileset, const CCTMXLayerInfo& layer, const CCTMXMapInfo& map);
    bool initWithTilesetInfo(CCTMXTilesetInfo* tileset, const CCTMXLayerInfo& layer, const CCTMXMapInfo& map);

    const std::string& getLayerName() const { return m_name; }

    // The tiles that are there keep their quads. A new size, tile size, tile set or orientation places and cuts those
    // that come afterwards.
    /// In tiles.
    const CCSize& getLayerSize() const { return m_layerSize; }
    void setLayerSize(const CCSize& size) { m_layerSize = size; }
    /// In pixels.
    const CCSize& getMapTileSize() const { return m_tileSize; }
    void setMapTileSize(const CCSize& size) { m_tileSize = size; }
    CCTMXTilesetInfo* getTileSet() const { return m_tileset; }
    /// Null changes nothing: a layer always has a tile set.
    void setTileSet(CCTMXTilesetInfo* tileset);
    int getLayerOrientation() const { return m_orientation; }
    void setLayerOrientation(int orientation) { m_orientation = orientation; }

    /// A gid for each cell, row after row from the top; empty after releaseMap.
    const std::vector<std::uint32_t>& getTiles() const { return m_tiles; }
    /// Shows these instead of every tile there is, sprites and all. Gids of another count than the layer's cells change
    /// nothing.
    void setTiles(std::vector<std::uint32_t> tiles);

    /// The tile's bottom left corner, in the layer's space.
    CCPoint positionAt(const CCPoint& coordinate) const;

    /// Without the flags.
    std::uint32_t tileGIDAt(const CCPoint& coordinate) const;
    /// The gid may have flags. Number 0 removes the tile.
    void setTileGID(std::uint32_t gid, const CCPoint& coordinate);
    void removeTileAt(const CCPoint& coordinate);

    /// A child from then on, tagged with its cell's number. Removing it removes the tile.
    CCSprite* tileAt(const CCPoint& coordinate);

    /// Frees the gids. The tiles are still drawn, but can no longer be read or changed.
    void releaseMap();

    /// Does nothing: children come from tileAt.
    void addChild(CCNode* /*child*/, int /*zOrder*/, int /*tag*/) override {}
    using CCNode::addChild;
    /// Removes every tile, also those without a sprite.
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void draw() override;

protected:
    void childRemoved(CCNode& child) override;

private:
    /// Cells are numbered row after row from the top.
    using Cell = std::uint32_t;

    std::optional<Cell> cellAt(const CCPoint& coordinate) const
    {
        return cellOfGrid(coordinate, m_layerSize.width, m_tiles.size());
    }
    CCPoint coordinateOf(Cell cell) const;
    /// Where the cell's quad is in the atlas, or belongs.
    unsigned atlasIndexOf(Cell cell) const;

    CCPoint offsetInPixels(const CCPoint& offsetInTiles) const;
    void applyLayerProperties();
    float vertexZAt(const CCPoint& coordinate) const;
    CCRect textureRectOf(Cell cell) const;
    void configureTileSprite(CCSprite& sprite, Cell cell) const;
    CCSprite& stampFor(Cell cell);
    void stampTiles();
    void insertTileQuad(Cell cell, unsigned index);
    void forgetQuad(unsigned index);

    std::string m_name;
    CCSize m_layerSize;
    CCSize m_tileSize;
    Ref<CCTMXTilesetInfo> m_tileset;
    int m_orientation = CCTMXOrientationOrtho;
    std::uint8_t m_tileOpacity = 255;
    float m_contentScale = 1;

    int m_tileVertexZ = 0;
    bool m_automaticVertexZ = false;
    /// With an automatic vertex z, what is no more opaque than this is not drawn.
    float m_alphaThreshold = 0;

    std::vector<std::uint32_t> m_tiles;
    /// The cell of each quad, ascending.
    std::vector<Cell> m_cellsOfQuads;
    /// Makes the quads of the tiles that have no sprite.
    Ref<CCSprite> m_stamp;
};

} // namespace curtain
