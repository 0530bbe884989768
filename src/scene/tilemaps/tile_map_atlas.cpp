#include "scene/tilemaps/tile_map_atlas.h"

#include "gfx/texture_atlas.h"
#include "gfx/tga.h"

namespace curtain {

CCTileMapAtlas* CCTileMapAtlas::create(const std::string& tileFile, const std::string& mapFile, int tileWidth,
                                       int tileHeight)
{
    return createWith(&CCTileMapAtlas::initWithTileFile, tileFile, mapFile, tileWidth, tileHeight);
}

bool CCTileMapAtlas::initWithTileFile(const std::string& tileFile, const std::string& mapFile, int tileWidth,
                                      int tileHeight)
{
    const std::optional<TGAImageRecord> image = loadTGAImage(mapFile);
    if (!image || image->status != TGAImageRecord::kOk || image->bytesPerPixel() != 3 || tileWidth < 0
        || tileHeight < 0)
        return false;

    const std::size_t width = image->width;
    std::vector<Cell> cells(image->pixels.size() / 3);
    unsigned quadCount = 0;
    for (std::size_t column = 0; column < width; ++column) {
        for (std::size_t cell = column; cell < cells.size(); cell += width) {
            const std::uint8_t* pixel = &image->pixels[3 * cell];
            cells[cell] = {{pixel[0], pixel[1], pixel[2]}, pixel[0] != 0 ? std::optional(quadCount++) : std::nullopt};
        }
    }
    if (!CCAtlasNode::initWithTileFile(tileFile, tileWidth, tileHeight, quadCount))
        return false;

    m_cells = std::move(cells);
    m_width = width;
    updateAtlasValues();
    setContentSize({static_cast<float>(image->width) * tileWidth, static_cast<float>(image->height) * tileHeight});
    return true;
}

void CCTileMapAtlas::updateAtlasValues()
{
    for (std::size_t cell = 0; cell < m_cells.size(); ++cell)
        writeCellQuad(cell);
}

void CCTileMapAtlas::writeCellQuad(std::size_t cell)
{
    if (const auto& [value, quadIndex] = m_cells[cell]; quadIndex)
        getTextureAtlas()->updateQuad(itemQuad(value.r, cell % m_width, cell / m_width), *quadIndex);
}

ccColor3B CCTileMapAtlas::tileAt(const CCPoint& position) const
{
    const std::optional<std::size_t> cell = cellAt(position);
    return cell ? m_cells[*cell].value : ccColor3B{0, 0, 0};
}

void CCTileMapAtlas::setTile(const ccColor3B& tile, const CCPoint& position)
{
    if (tileAt(position).r == 0)
        return;
    const std::size_t cell = *cellAt(position);
    m_cells[cell].value = tile;
    writeCellQuad(cell);
}

} // namespace curtain
