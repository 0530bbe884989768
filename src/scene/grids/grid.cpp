/*
 * Catches a node's drawing in an off-screen picture and draws that picture back through a mesh of
 * triangles. Creation checks the size, makes the picture and has the subclass build the mesh; from
 * then on effects rewrite only the positions, while texture coordinates and indices stay as built.
 * In a frame, beginCapture sends drawing into the picture, and endCapture leaves it, switches to
 * the window's coordinates, applies the node's camera and blits. A grid in one piece shares points
 * between neighbouring cells, whereas a tiled one gives each cell four of its own.
 */
#include "scene/grids/grid.h"

#include "gfx/builtin_shaders.h"
#include "gfx/gl_program.h"
#include "gfx/gl_state.h"
#include "gfx/matrix_stack.h"
#include "gfx/render_stats.h"
#include "gfx/shader_cache.h"
#include "scene/drawing/render_target.h"
#include "scene/drawing/saved_gl_state.h"
#include "stage/camera.h"
#include "stage/director.h"
#include "stage/node.h"

#include <algorithm>

namespace curtain {

namespace {

// Leaves the model view mode selected, which the matrix calls after it rely on.
void loadProjection(const Mat4& projection)
{
    matrixStackSelectMode(MatrixMode::Projection);
    matrixStackLoad(projection);
    matrixStackSelectMode(MatrixMode::ModelView);
}

/// Draws in the window's coordinates until the end of the scope, also into a render texture or another grid.
class WindowSpace {
public:
    // The member initialisers run before this body, so they save the projection and viewport that
    // it then replaces.
    WindowSpace()
    {
        CCDirector& director = *CCDirector::sharedDirector();
        director.setProjection(director.getProjection());
        if (const std::optional<float> pixelsPerPoint = RenderTarget::currentPixelsPerPoint()) {
            // A window of 480 by 320 points at 2 pixels a point gets a viewport of 960 by 640.
            const CCSize window = director.getWinSize() * *pixelsPerPoint;
            glViewport(0, 0, saturate(window.width), saturate(window.height));
        }
    }
    WindowSpace(const WindowSpace&) = delete;
    ~WindowSpace()
    {
        std::apply(glViewport, m_viewport);
        // Comes last so that the model view mode is selected when m_modelView is destroyed, right
        // after this body.
        loadProjection(m_projection);
    }

private:
    PushedMatrix m_modelView;
    Mat4 m_projection = matrixStackGetMatrix(MatrixMode::Projection);
    std::array<GLint, 4> m_viewport = glBox(GL_VIEWPORT);
};

} // namespace

CCGridBase::CCGridBase(const GridSize& size)
    : m_size(size)
{
}

CCGridBase::~CCGridBase() = default;

bool CCGridBase::init()
{
    m_picture = RenderTarget::make(CCDirector::sharedDirector()->getWinSizeInPixels(), kCCTexture2DPixelFormat_RGBA8888,
                                   GL_DEPTH24_STENCIL8_OES, /*padded=*/true);
    if (!m_picture)
        return false;
    // One pixel a point is all that is caught, however fine the screen.
    m_pixelsPerPoint = std::min(1.0f, contentScaleFactor());
    const CCSize window = m_picture->texture()->getContentSize();
    m_step = {window.width / m_size.columns, window.height / m_size.rows};
    // Runs here and not in the constructor, where the virtual call could not reach the subclass.
    // It needs m_picture, m_pixelsPerPoint and m_step to be set.
    computeVertexPoints();
    m_restVertices = m_vertices;
    return true;
}

void CCGridBase::addVertex(int column, int row)
{
    const CCPoint point(column * m_step.x, row * m_step.y);
    const CCPoint pixel = point * m_pixelsPerPoint;
    const CCTexture2D& texture = *m_picture->texture();
    m_vertices.push_back({point.x, point.y, 0});
    // Divides by the size of the texture, which may be larger than the window. At one pixel a
    // point, x = 480 in a texture 512 wide gives 0.9375.
    m_texCoords.emplace_back(pixel.x / texture.getPixelsWide(), pixel.y / texture.getPixelsHigh());
}

void CCGridBase::addTriangles(const std::array<std::size_t, 6>& vertices)
{
    // Narrows to 16 bits. canHaveSize allows at most 65536 vertices, so the highest index is 65535
    // and still fits.
    m_indices.insert(m_indices.end(), vertices.begin(), vertices.end());
}

void CCGridBase::setActive(bool active)
{
    m_active = active;
    CCDirector& director = *CCDirector::sharedDirector();
    // While a render target is current, the projection is left alone, since drawing into that
    // target still depends on it.
    if (!active && !RenderTarget::currentPixelsPerPoint())
        director.setProjection(director.getProjection());
}

void CCGridBase::addReuses(int times)
{
    // Adding as double and then saturating keeps a large count from wrapping round to a negative
    // one.
    m_reuseCount = saturate(static_cast<double>(m_reuseCount) + times);
}

bool CCGridBase::reuse()
{
    if (m_reuseCount <= 0)
        return false;
    --m_reuseCount;
    m_restVertices = m_vertices;
    return true;
}

void CCGridBase::beginCapture()
{
    // Must precede the clearing, which would otherwise wipe the buffers that were bound before.
    m_picture->begin(m_pixelsPerPoint);
    clearBuffers(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Spans the whole picture in points: 512 pixels at 0.5 pixels a point cover 1024 points.
    loadProjection(
        mat4Orthographic(0, m_picture->width() / m_pixelsPerPoint, 0, m_picture->height() / m_pixelsPerPoint, -1, 1));
    matrixStackLoadIdentity();
}

void CCGridBase::endCapture(CCNode* node)
{
    // Must come before WindowSpace, which saves the current viewport and asks for the current
    // render target. Both have to be those that the mesh is drawn into.
    m_picture->end();
    const WindowSpace windowSpace;
    const auto [x, y] = node->getAnchorPointInPoints();
    // The camera turns about the anchor point: that point is moved to the origin for it, and back
    // afterwards.
    matrixStackTranslate(x, y, 0);
    node->getCamera()->locate();
    matrixStackTranslate(-x, -y, 0);
    blit();
}

void CCGridBase::blit()
{
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture);
    if (!program)
        return;
    program->use();
    program->setBuiltinUniforms();
    glStateBlendFunc(kCCBlendFuncPremultiplied);
    glStateBindTexture2D(m_picture->texture()->getName());
    glStateEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
    // With a stride of 0, Vec3 must be three packed floats and CCPoint two. The vectors are read
    // during glDrawElements, so moved points show without any upload.
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, 0, m_vertices.data());
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, m_texCoords.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_SHORT, m_indices.data());
    countDrawCalls();
}

bool CCGrid3D::canHaveSize(const GridSize& size)
{
    // Points outnumber cells by one each way: 255 by 255 cells need 256 * 256 = 65536 vertices,
    // the most allowed. The sums are in 64 bits, so that INT_MAX + 1 does not overflow.
    return size.columns > 0 && size.rows > 0
        && (size.columns + std::int64_t{1}) * (size.rows + std::int64_t{1}) <= kMaxVertices;
}

CCGrid3D* CCGrid3D::create(const GridSize& size)
{
    auto grid = makeRef<CCGrid3D>(size);
    return canHaveSize(size) && grid->init() ? grid.autorelease() : nullptr;
}

void CCGrid3D::computeVertexPoints()
{
    const auto [columns, rows] = getGridSize();
    // Column by column, in the order that indexOf assumes. With 3 rows, point (2, 1) is vertex 2 *
    // 4 + 1 = 9, and adding 1 to an index gives the point above.
    for (int x = 0; x <= columns; ++x) {
        for (int y = 0; y <= rows; ++y)
            addVertex(x, y);
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const std::size_t left = indexOf(x, y);
            const std::size_t right = indexOf(x + 1, y);
            addTriangles({left, right, left + 1, right, right + 1, left + 1});
        }
    }
}

bool CCTiledGrid3D::canHaveSize(const GridSize& size)
{
    // Each tile has four vertices, which leaves room for 16384 tiles, such as 128 by 128.
    return size.columns > 0 && size.rows > 0 && std::int64_t{size.columns} * size.rows <= kMaxVertices / 4;
}

CCTiledGrid3D* CCTiledGrid3D::create(const GridSize& size)
{
    auto grid = makeRef<CCTiledGrid3D>(size);
    return canHaveSize(size) && grid->init() ? grid.autorelease() : nullptr;
}

TileQuad CCTiledGrid3D::getRestTile(int column, int row) const
{
    TileQuad quad;
    std::copy_n(&m_restVertices[firstCorner(column, row)], quad.size(), quad.begin());
    return quad;
}

void CCTiledGrid3D::setTileAt(int column, int row, const TileQuad& quad)
{
    std::ranges::copy(quad, &m_vertices[firstCorner(column, row)]);
}

void CCTiledGrid3D::computeVertexPoints()
{
    const auto [columns, rows] = getGridSize();
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            // Counts the corners in the order of TileQuad: corner 2, for example, adds 0 to x and
            // 1 to y, the top left.
            for (int corner = 0; corner < 4; ++corner)
                addVertex(x + corner % 2, y + corner / 2);
            // Holds because the tiles are added column by column. With 3 rows, tile (2, 1) starts
            // at (2 * 3 + 1) * 4 = 28.
            const std::size_t first = firstCorner(x, y);
            addTriangles({first, first + 1, first + 2, first + 1, first + 2, first + 3});
        }
    }
}

} // namespace curtain
