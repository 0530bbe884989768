/*
 * Turns dots, segments and polygons into one growing list of coloured triangles, and draws that
 * list from a vertex buffer. Each corner carries a position and a point in a unit disc, so round
 * and softened edges come from the shader and not from extra triangles. The shapes pass through
 * addTriangle, which marks the buffer as stale, and draw uploads the list only when that mark is
 * set.
 */
#include "scene/drawing/draw_node.h"

#include "gfx/gl_state.h"
#include "gfx/render_stats.h"
#include "gfx/shader_cache.h"

namespace curtain {

namespace {

/// How far a polygon without a border reaches to either side of its outline.
constexpr float kFringe = 0.5f;

CCPoint normalOf(const CCPoint& from, const CCPoint& to)
{
    return (to - from).getPerp().normalize();
}

/// The step from a corner that moves both of its edges by one unit along their normals. Where the outline doubles back
/// there is none, and the end of the edge is cut square.
CCPoint mitre(const CCPoint& normal, const CCPoint& neighbour)
{
    // For normals (1, 0) and (0, 1) the divisor is 1 and the step is (1, 1), which moves both
    // edges by one. For equal normals it is 2 and gives the normal itself. Opposite normals give
    // 0, which cannot be divided by.
    const float divisor = normal.dot(neighbour) + 1;
    return divisor > 1e-6f ? (normal + neighbour) / divisor : normal;
}

} // namespace

CCDrawNode* CCDrawNode::create()
{
    return createWith(&CCDrawNode::init);
}

bool CCDrawNode::init()
{
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionLengthTextureColor));
    return true;
}

void CCDrawNode::addTriangle(const Corner& a, const Corner& b, const Corner& c, const ccColor4F& color)
{
    // The disc point travels as the vertex's texture coordinate.
    const ccColor4B bytes = ccc4BFromccc4F(color);
    for (const auto& [position, disc] : {a, b, c})
        m_vertices.push_back({position.x, position.y, 0, bytes, disc.x, disc.y});
    m_dirty = true;
}

void CCDrawNode::addQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, const ccColor4F& color)
{
    addTriangle(a, b, c, color);
    addTriangle(a, c, d, color);
}

void CCDrawNode::drawDot(const CCPoint& position, float radius, const ccColor4F& color)
{
    // The square's corners lie at √2 from the disc's centre and are cut away, while the middles of
    // its sides lie at 1 and just touch the circle.
    const auto corner = [&](const CCPoint& disc) { return Corner{position + disc * radius, disc}; };
    addQuad(corner({-1, -1}), corner({-1, 1}), corner({1, 1}), corner({1, -1}), color);
}

void CCDrawNode::drawSegment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& color)
{
    // Three quads: the cap at the end, the body and the cap at the start. From (0, 0) to (10, 0)
    // with radius 1, `back` is the direction (-1, 0), so the end cap reaches x = 11 and the start
    // cap x = -1. Along the body the disc has no part in `back`, which keeps its sides straight.
    const CCPoint side = normalOf(from, to);
    const CCPoint back = side.getPerp();
    const auto start = [&](const CCPoint& disc) { return Corner{from + disc * radius, disc}; };
    const auto end = [&](const CCPoint& disc) { return Corner{to + disc * radius, disc}; };
    addQuad(end(-side), end(-side - back), end(side - back), end(side), color);
    addQuad(end(side), start(side), start(-side), end(-side), color);
    addQuad(start(side), start(side + back), start(back - side), start(-side), color);
}

void CCDrawNode::drawPolygon(std::span<const CCPoint> points, const ccColor4F& fillColor, float borderWidth,
                             const ccColor4F& borderColor)
{
    const std::size_t count = points.size();
    if (count < 2)
        return;
    const auto point = [&](std::size_t i) { return points[i % count]; };
    const auto normal = [&](std::size_t edge) { return normalOf(point(edge), point(edge + 1)); };
    // Adding count - 1 steps back by one without taking the unsigned index below 0. The lambdas it
    // calls wrap the result.
    const auto normalBefore = [&](std::size_t edge) { return normal(edge + count - 1); };
    const bool outlined = borderColor.a > 0 && borderWidth > 0;

    // Without a border the fill stops half a unit short of the outline, and the fringe quads below
    // cover the rest. Its disc point is the centre, so the shader keeps all of it.
    const auto fill = [&](std::size_t i) {
        return Corner{point(i) - mitre(normal(i), normalBefore(i)) * (outlined ? 0 : kFringe), {}};
    };
    // A fan from the first corner: five points give three triangles, and two points give none.
    const Corner hub = fill(0);
    for (std::size_t i = 1; i + 1 < count; ++i)
        addTriangle(hub, fill(i), fill(i + 1), fillColor);

    const float width = outlined ? borderWidth : kFringe;
    for (std::size_t i = 0; i < count; ++i) {
        // A border's disc runs from one rim to the other across twice its width, so a width of 3
        // makes a band of 6. A fringe starts at the centre, where it meets the fill, and runs to
        // the rim, so only its far side is softened.
        const CCPoint outer = normal(i);
        const CCPoint inner = outlined ? -outer : CCPointZero;
        const CCPoint atStart = mitre(outer, normalBefore(i)) * width;
        const CCPoint atEnd = mitre(outer, normal(i + 1)) * width;
        addQuad({point(i) - atStart, inner}, {point(i + 1) - atEnd, inner}, {point(i + 1) + atEnd, outer},
                {point(i) + atStart, outer}, outlined ? borderColor : fillColor);
    }
}

void CCDrawNode::clear()
{
    // m_dirty can stay as it is: draw stops at an empty list, and the next triangle sets the flag.
    m_vertices.clear();
}

void CCDrawNode::draw()
{
    if (m_vertices.empty() || !useShaderProgram())
        return;
    glStateBlendFunc(m_blendFunc);
    glStateEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);

    if (!m_buffer)
        m_buffer = GlBuffer::make();
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    if (std::exchange(m_dirty, false))
        glBufferData(GL_ARRAY_BUFFER, std::span(m_vertices).size_bytes(), m_vertices.data(), GL_STREAM_DRAW);
    // With a buffer bound, the null pointer means an offset of 0 into it, so this has to come
    // after the binding.
    setQuadVertexPointers(nullptr);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    // Code that passes plain memory to glVertexAttribPointer, as the primitives do, needs the
    // buffer unbound, or its address would be read as an offset.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    countDrawCalls();
}

} // namespace curtain
