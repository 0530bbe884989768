#pragma once

#include "base/geometry.h"
#include "base/saturate.h"
#include "gfx/matrix.h"
#include "stage/grid_capture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace curtain {

class RenderTarget;

struct GridSize {
    int columns = 0;
    int rows = 0;

    GridSize(int columns, int rows)
        : columns(columns)
        , rows(rows)
    {
    }
    /// Drops the fractions.
    GridSize(const CCSize& size)
        : GridSize(saturate(size.width), saturate(size.height))
    {
    }

    bool operator==(const GridSize&) const = default;
};

/// While it is active, catches what its node draws in a picture of the window, and shows that through a mesh.
/// The mesh is in the window's coordinates, and the node is caught without the transforms of its ancestors.
class CCGridBase : public GridCapture {
public:
    ~CCGridBase() override;

    bool isActive() const override { return m_active; }
    /// Switching off also applies the director's projection again.
    void setActive(bool active);

    const GridSize& getGridSize() const { return m_size; }
    /// The size of a cell, in points.
    const CCPoint& getStep() const { return m_step; }

    /// Lets that many more effects go on from the mesh as they find it.
    void addReuses(int times);
    /// Spends one of those: the mesh that is drawn becomes the rest mesh. False when there is none left.
    bool reuse();

    void beginCapture() override;
    void endCapture(CCNode* node) override;

protected:
    /// As many as indices of 16 bits can name.
    static constexpr std::int64_t kMaxVertices = 1 << 16;

    explicit CCGridBase(const GridSize& size);

    /// False when the GPU has no room for the picture.
    bool init();

    /// Builds the mesh with addVertex and addTriangles.
    virtual void computeVertexPoints() = 0;
    /// At the bottom left corner of that cell.
    void addVertex(int column, int row);
    void addTriangles(const std::array<std::size_t, 6>& vertices);

    std::vector<Vec3> m_vertices;
    /// What the effects deform.
    std::vector<Vec3> m_restVertices;

private:
    void blit();

    GridSize m_size;
    CCPoint m_step;
    float m_pixelsPerPoint = 1;
    bool m_active = false;
    int m_reuseCount = 0;
    std::unique_ptr<RenderTarget> m_picture;
    std::vector<CCPoint> m_texCoords;
    std::vector<std::uint16_t> m_indices;
};

/// A mesh in one piece. Its points run from (0, 0) to (columns, rows).
class CCGrid3D : public CCGridBase {
public:
    static bool canHaveSize(const GridSize& size);
    /// Null when there can be no such grid.
    static CCGrid3D* create(const GridSize& size);

    explicit CCGrid3D(const GridSize& size)
        : CCGridBase(size)
    {
    }

    const Vec3& getRestVertex(int column, int row) const { return m_restVertices[indexOf(column, row)]; }
    void setVertexAt(int column, int row, const Vec3& vertex) { m_vertices[indexOf(column, row)] = vertex; }

private:
    std::size_t indexOf(int column, int row) const { return column * (getGridSize().rows + std::size_t{1}) + row; }
    void computeVertexPoints() override;
};

/// The corners of a tile: bottom left, bottom right, top left and top right.
using TileQuad = std::array<Vec3, 4>;

/// A mesh of separate tiles, which can move apart.
class CCTiledGrid3D : public CCGridBase {
public:
    static bool canHaveSize(const GridSize& size);
    /// Null when there can be no such grid.
    static CCTiledGrid3D* create(const GridSize& size);

    explicit CCTiledGrid3D(const GridSize& size)
        : CCGridBase(size)
    {
    }

    TileQuad getRestTile(int column, int row) const;
    void setTileAt(int column, int row, const TileQuad& quad);

private:
    std::size_t firstCorner(int column, int row) const { return (std::size_t(column) * getGridSize().rows + row) * 4; }
    void computeVertexPoints() override;
};

} // namespace curtain
