/*
 * Draws a grid of tiles from the pixels of a picture, with one atlas quad for each filled cell.
 * Loading counts the filled cells, sizes the atlas by that count and then writes the quads, noting
 * which place got which quad. Later changes look the place up there and rewrite just that quad.
 */
#include "scene/tilemaps/tile_map_atlas.h"

#include "gfx/texture_atlas.h"

namespace curtain {

CCTileMapAtlas* CCTileMapAtlas::create(const std::string& tileFile, const std::string& mapFile, int tileWidth,
                                       int tileHeight)
{
    return createWith(&CCTileMapAtlas::initWithTileFile, tileFile, mapFile, tileWidth, tileHeight);
}

namespace {

constexpr std::size_t kCellSize = 3;

} // namespace

bool CCTileMapAtlas::initWithTileFile(const std::string& tileFile, const std::string& mapFile, int tileWidth,
                                      int tileHeight)
{
    std::optional<TGAImageRecord> image = loadTGAImage(mapFile);
    if (!image || image->status != TGAImageRecord::kOk || image->bytesPerPixel() != kCellSize || tileWidth < 0
        || tileHeight < 0)
        return false;

    // The count fixes both the atlas's capacity and the most quads updateAtlasValues writes, so it
    // has to be known before the base class is set up.
    unsigned filled = 0;
    for (std::size_t red = 0; red < image->pixels.size(); red += kCellSize)
        filled += image->pixels[red] != 0;
    if (!CCAtlasNode::initWithTileFile(tileFile, tileWidth, tileHeight, filled))
        return false;

    setContentSize({static_cast<float>(image->width) * tileWidth, static_cast<float>(image->height) * tileHeight});
    // Moved only after the size was read from it, and before updateAtlasValues, which draws from
    // the member.
    m_mapImage = std::move(image);
    m_itemsToRender = filled;
    updateAtlasValues();
    return true;
}

void CCTileMapAtlas::releaseMap()
{
    m_mapImage.reset();
    m_quadIndices.clear();
}

std::optional<std::size_t> CCTileMapAtlas::cellAt(const CCPoint& position) const
{
    if (!m_mapImage || m_mapImage->width <= 0)
        return std::nullopt;
    return cellOfGrid(position, m_mapImage->width, m_mapImage->pixels.size() / kCellSize);
}

void CCTileMapAtlas::updateAtlasValues()
{
    m_quadIndices.clear();
    if (!m_mapImage || m_mapImage->width <= 0)
        return;
    const auto width = static_cast<std::size_t>(m_mapImage->width);
    const std::size_t cells = m_mapImage->pixels.size() / kCellSize;
    unsigned index = 0;
    for (std::size_t column = 0; column < width; ++column) {
        // A step of width goes up one row: in a map 4 wide, column 1 visits cells 1, 5 and 9. The
        // bound on index keeps a later picture with more filled cells within the first one's
        // quads.
        for (std::size_t cell = column; cell < cells && index < m_itemsToRender; cell += width) {
            if (m_mapImage->pixels[kCellSize * cell] == 0)
                continue;
            const Place place(column, cell / width);
            writeCellQuad(place, index);
            m_quadIndices[place] = index++;
        }
    }
}

void CCTileMapAtlas::writeCellQuad(const Place& place, unsigned index)
{
    const auto [column, row] = place;
    const std::uint8_t red = m_mapImage->pixels[kCellSize * (column + row * m_mapImage->width)];
    getTextureAtlas()->updateQuad(itemQuad(red, static_cast<float>(column), static_cast<float>(row)), index);
}

ccColor3B CCTileMapAtlas::tileAt(const CCPoint& position) const
{
    const std::optional<std::size_t> cell = cellAt(position);
    if (!cell)
        return {0, 0, 0};
    const std::uint8_t* pixel = &m_mapImage->pixels[kCellSize * *cell];
    return {pixel[0], pixel[1], pixel[2]};
}

void CCTileMapAtlas::setTile(const ccColor3B& tile, const CCPoint& position)
{
    // Red is 0 for an empty cell and for a position outside the map alike, so past this point
    // cellAt has a value.
    if (tileAt(position).r == 0)
        return;
    const std::size_t cell = *cellAt(position);
    std::uint8_t* pixel = &m_mapImage->pixels[kCellSize * cell];
    pixel[0] = tile.r;
    pixel[1] = tile.g;
    pixel[2] = tile.b;
    const auto width = static_cast<std::size_t>(m_mapImage->width);
    const Place place(cell % width, cell / width);
    // A cell may have no quad, as when setMapImage brought a picture that is not drawn yet; then
    // only its colours change.
    if (const auto found = m_quadIndices.find(place); found != m_quadIndices.end())
        writeCellQuad(place, found->second);
}

} // namespace curtain
