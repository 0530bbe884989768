/*
 * Turns the progress of a running action into the places of a grid's tiles, with one deform for
 * each effect. Each deform goes through moveTiles, directly or by way of scatter, which takes a
 * tile from its rest place, lets a small function move the corners, and puts the result into the
 * grid. Offsets therefore count from the rest place and do not pile up from frame to frame. The
 * effects that need an order of the tiles draw it in onStart, which must have run before deform
 * reads it.
 */
#include "scene/grids/tile_effects.h"

#include "base/random.h"
#include "stage/director.h"

#include <numeric>
#include <random>

namespace curtain {

namespace {

struct Tile {
    int column;
    int row;
    /// Counted up each column, from the left.
    int number;
};

/// Draws every tile where `move(quad, tile)` takes it from its rest. An empty quad is not seen.
template <class Move>
void moveTiles(CCTiledGrid3D& grid, Move move)
{
    const auto [columns, rows] = grid.getGridSize();
    for (int number = 0; number < columns * rows; ++number) {
        // Numbers run through one column before the next: with 3 rows, number 7 is column 2, row
        // 1. CCShuffleTiles::deform splits its destinations by the same division, so the two must
        // agree.
        const Tile tile{number / rows, number % rows, number};
        TileQuad quad = grid.getRestTile(tile.column, tile.row);
        move(quad, tile);
        grid.setTileAt(tile.column, tile.row, quad);
    }
}

void translate(TileQuad& quad, const Vec3& offset)
{
    for (Vec3& corner : quad)
        corner = {corner.x + offset.x, corner.y + offset.y, corner.z + offset.z};
}

// Even corners gain x and odd ones lose it, while the first two gain y and the last two lose it.
// An inset of half a tile thus brings all four together in the centre.
void shrink(TileQuad& quad, const CCPoint& inset)
{
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].x += i % 2 == 0 ? inset.x : -inset.x;
        quad[i].y += i / 2 == 0 ? inset.y : -inset.y;
    }
}

template <class Draw>
void scatter(CCTiledGrid3D& grid, bool alsoZ, Draw draw)
{
    moveTiles(grid, [&](TileQuad& quad, const Tile&) {
        for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
            // Ends the work on this tile only. Without z a tile takes 8 draws, with it 12.
            if (axis == &Vec3::z && !alsoZ)
                return;
            for (Vec3& corner : quad)
                corner.*axis += draw();
        }
    });
}

/// The numbers of all tiles. A seed has a generator of its own, so as not to reset the scripts' random numbers.
std::vector<int> shuffledTiles(const GridSize& size, unsigned seed)
{
    std::vector<int> order(static_cast<std::size_t>(size.columns) * size.rows);
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 seeded(seed);
    // Swaps each place, from the last down, with one at or before it, so every number stays in the
    // list exactly once.
    for (auto left = static_cast<unsigned>(order.size()); left > 0; --left)
        std::swap(order[left - 1], order[seed == kCCTilesUnseeded ? randomBelow(left) : seeded() % left]);
    return order;
}

/// Even strips go back by the distance, and odd ones forward.
float splitOffset(int strip, float distance)
{
    return strip % 2 == 0 ? -distance : distance;
}

} // namespace

void CCShakyTiles3D::deform(CCTiledGrid3D& grid, float /*progress*/)
{
    scatter(grid, m_shakeZ, [&] { return jitter(m_range); });
}

void CCShatteredTiles3D::onStart(CCNode& target)
{
    Copyable::onStart(target);
    // Lets the action shatter the tiles anew when it is started again.
    m_shattered = false;
}

void CCShatteredTiles3D::deform(CCTiledGrid3D& grid, float /*progress*/)
{
    // Only the first frame draws. Later ones leave the grid untouched, as new draws would make the
    // tiles shake.
    if (!std::exchange(m_shattered, true))
        scatter(grid, m_shatterZ, [&] { return jitter(m_range); });
}

void CCShuffleTiles::onStart(CCNode& target)
{
    Copyable::onStart(target);
    m_destinations = shuffledTiles(m_gridSize, m_seed);
}

void CCShuffleTiles::deform(CCTiledGrid3D& grid, float progress)
{
    moveTiles(grid, [&](TileQuad& quad, const Tile& tile) {
        const int destination = m_destinations[tile.number];
        // The way to go, in whole cells. With 3 rows, tile 1 (column 0, row 1) bound for number 6
        // (column 2, row 0) has to go 2 columns on and 1 row back.
        const CCPoint cells(destination / m_gridSize.rows - tile.column, destination % m_gridSize.rows - tile.row);
        const CCPoint offset = ccpCompMult(cells * progress, grid.getStep());
        translate(quad, {std::trunc(offset.x), std::trunc(offset.y), 0});
    });
}

void CCTurnOffTiles::onStart(CCNode& target)
{
    Copyable::onStart(target);
    m_turns = shuffledTiles(m_gridSize, m_seed);
}

void CCTurnOffTiles::deform(CCTiledGrid3D& grid, float progress)
{
    // Each turn from 0 up occurs once, so this is also how many tiles are hidden: of 12 tiles at
    // progress 0.5, those with turns 0 to 5.
    const int gone = saturate(m_turns.size() * progress);
    moveTiles(grid, [&](TileQuad& quad, const Tile& tile) {
        if (m_turns[tile.number] < gone)
            quad = {};
    });
}

void CCWavesTiles3D::deform(CCTiledGrid3D& grid, float progress)
{
    moveTiles(grid, [&](TileQuad& quad, const Tile&) {
        // One corner sets the phase for the whole tile, which therefore stays flat while its
        // neighbours differ in height.
        const float z = swing(m_oscillation, progress, (quad[0].y + quad[0].x) * 0.01f);
        for (Vec3& corner : quad)
            corner.z = z;
    });
}

void CCJumpTiles3D::deform(CCTiledGrid3D& grid, float progress)
{
    const float z = swing(m_oscillation, progress, 0);
    moveTiles(grid, [&](TileQuad& quad, const Tile& tile) {
        translate(quad, {0, 0, (tile.column + tile.row) % 2 == 0 ? z : -z});
    });
}

void CCFadeOutTRTiles::deform(CCTiledGrid3D& grid, float progress)
{
    // A sweep up or down takes no notice of the columns, and leaves the tiles their width.
    const int across = m_towards == Towards::TopRight || m_towards == Towards::BottomLeft ? 1 : 0;
    const bool rising = m_towards == Towards::TopRight || m_towards == Towards::Top;
    // The front moves from 0 to the far end when rising, and from there back to 0 otherwise.
    const float front = (across * m_gridSize.columns + m_gridSize.rows) * (rising ? progress : 1 - progress);
    const CCPoint halfTile = CCPoint(across * grid.getStep().x, grid.getStep().y) / 2;
    moveTiles(grid, [&](TileQuad& quad, const Tile& tile) {
        const auto place = static_cast<float>(across * tile.column + tile.row);
        const auto [behind, ahead] = rising ? std::pair(place, front) : std::pair(front, place);
        // A rising sweep starts with its front at 0, and the test keeps that from being a divisor.
        // With the front at 5, place 4 keeps (4/5)^6, about 0.26 of its size, place 0 is gone, and
        // places from 5 on get 1 or more and stay whole.
        const float size = ahead == 0 ? 1 : std::pow(behind / ahead, 6.0f);
        if (size == 0)
            quad = {};
        else if (size < 1)
            shrink(quad, halfTile * (1 - size));
    });
}

void CCSplitRows::deform(CCTiledGrid3D& grid, float progress)
{
    // At progress 1 every strip has moved by the full width of the window.
    const float distance = CCDirector::sharedDirector()->getWinSizeInPixels().width * progress;
    moveTiles(grid, [&](TileQuad& quad, const Tile& tile) {
        translate(quad, {splitOffset(tile.row, distance), 0, 0});
    });
}

void CCSplitCols::deform(CCTiledGrid3D& grid, float progress)
{
    const float distance = CCDirector::sharedDirector()->getWinSizeInPixels().height * progress;
    moveTiles(grid, [&](TileQuad& quad, const Tile& tile) {
        translate(quad, {0, splitOffset(tile.column, distance), 0});
    });
}

} // namespace curtain
