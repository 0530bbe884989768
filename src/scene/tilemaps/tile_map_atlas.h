#pragma once

#include "gfx/tga.h"
#include "scene/sprites/atlas_node.h"
#include "scene/tilemaps/tile_grid.h"

#include <map>

namespace curtain {

/// A tile map that is stored as a TGA picture of 24 bits. Each pixel is a cell, whose red names a tile, or with 0 none.
/// A position is a column and a row from the bottom. One outside the map reads as black, and takes no tile.
class CCTileMapAtlas : public CCAtlasNode {
public:
    static CCTileMapAtlas* create(const std::string& tileFile, const std::string& mapFile, int tileWidth,
                                  int tileHeight);
    bool initWithTileFile(const std::string& tileFile, const std::string& mapFile, int tileWidth, int tileHeight);

    ccColor3B tileAt(const CCPoint& position) const;
    /// An empty cell has no quad, and cannot be filled.
    void setTile(const ccColor3B& tile, const CCPoint& position);

    /// Frees the cells. They are still drawn, but can no longer be read or changed.
    void releaseMap();

    /// The picture whose pixels are the cells; null once the map is released.
    const TGAImageRecord* getMapImage() const { return m_mapImage ? &*m_mapImage : nullptr; }
    /// Cells are read and set in this picture from then on. Its filled cells are drawn by updateAtlasValues, as many
    /// as the first picture had.
    void setMapImage(TGAImageRecord image) { m_mapImage = std::move(image); }

    /// Draws the filled cells column after column.
    void updateAtlasValues() override;

private:
    using Place = std::pair<std::size_t, std::size_t>;

    std::optional<std::size_t> cellAt(const CCPoint& position) const;
    void writeCellQuad(const Place& place, unsigned index);

    std::optional<TGAImageRecord> m_mapImage;
    /// The quad of each filled cell, by column and row.
    std::map<Place, unsigned> m_quadIndices;
    unsigned m_itemsToRender = 0;
};

} // namespace curtain
