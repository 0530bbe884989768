#pragma once

#include "scene/sprites/atlas_node.h"
#include "scene/tilemaps/tile_grid.h"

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
    void releaseMap() { m_cells = std::vector<Cell>(); }

    void updateAtlasValues() override;

private:
    struct Cell {
        ccColor3B value;
        std::optional<unsigned> quadIndex;
    };

    std::optional<std::size_t> cellAt(const CCPoint& position) const
    {
        return cellOfGrid(position, m_width, m_cells.size());
    }
    void writeCellQuad(std::size_t cell);

    std::vector<Cell> m_cells;
    std::size_t m_width = 0;
};

} // namespace curtain
