/*
 * Draws points, lines, polygons and circles at once, straight from the caller's memory. The shapes
 * end in drawVertices, which fetches the shader program when there is none and sets the uniforms
 * anew for each call. The program with its uniform locations and the current colour are shared by
 * all calls.
 */
#include "scene/drawing/primitives.h"

#include "gfx/gl_state.h"
#include "gfx/purge_hooks.h"
#include "gfx/render_stats.h"
#include "gfx/shader_cache.h"

#include <array>
#include <vector>

namespace curtain {

namespace {

/// No screen tells a circle of more from one of so many.
constexpr unsigned kMaxSegments = 1 << 14;
constexpr float kPointSize = 1;

// The locations hold for this program only, so the three are replaced together. The reference is
// weak: once the program is gone, primitivesInit fetches another.
struct Pen {
    Weak<CCGLProgram> program;
    GLint colorLocation = -1;
    GLint pointSizeLocation = -1;
};

Pen pen;
ccColor4F currentColor{1, 1, 1, 1};

bool primitivesInit()
{
    if (pen.program)
        return true;
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_Position_uColor);
    // The pen stays empty on failure, so the next primitive tries again.
    if (!program)
        return false;
    pen = {program, program->getUniformLocation("u_color"), program->getUniformLocation("u_pointSize")};
    addPurgeHook(Purge::ShutDown, PurgeOrder::Primitives, primitivesRelease);
    return true;
}

// The default argument is evaluated at each call, so it is the colour set at that moment.
void drawVertices(GLenum mode, std::span<const CCPoint> vertices, const ccColor4F& color = currentColor)
{
    if (vertices.empty() || !primitivesInit())
        return;
    pen.program->use();
    pen.program->setBuiltinUniforms();
    pen.program->setUniform4f(pen.colorLocation, color.r, color.g, color.b, color.a);
    pen.program->setUniform1f(pen.pointSizeLocation, kPointSize);
    glStateEnableVertexAttribs(kCCVertexAttribFlag_Position);
    // The pointer is taken as an address only while no array buffer is bound. glDrawArrays reads
    // the vertices before it returns, so the callers can pass temporary arrays.
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, sizeof(CCPoint), vertices.data());
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    countDrawCalls();
}

std::array<CCPoint, 4> cornersOf(const CCPoint& origin, const CCPoint& destination)
{
    // Round the rectangle, so that neighbours share a side. The outline and the fan both rely on
    // this order.
    return {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
}

} // namespace

void primitiveSetColor4F(const ccColor4F& color)
{
    currentColor = color;
}

void primitivePoint(const CCPoint& point)
{
    drawVertices(GL_POINTS, {&point, 1});
}

void primitiveLine(const CCPoint& origin, const CCPoint& destination)
{
    drawVertices(GL_LINES, std::array{origin, destination});
}

void primitivePolyline(std::span<const CCPoint> points, bool closed)
{
    drawVertices(closed ? GL_LINE_LOOP : GL_LINE_STRIP, points);
}

void primitiveSolidPolygon(std::span<const CCPoint> points, const ccColor4F& color)
{
    drawVertices(GL_TRIANGLE_FAN, points, color);
}

void primitiveRect(const CCPoint& origin, const CCPoint& destination)
{
    const auto corners = cornersOf(origin, destination);
    // One draw call for each side. The remainder leads from the last corner back to the first.
    for (std::size_t i = 0; i < corners.size(); ++i)
        primitiveLine(corners[i], corners[(i + 1) % corners.size()]);
}

void primitiveSolidRect(const CCPoint& origin, const CCPoint& destination, const ccColor4F& color)
{
    primitiveSolidPolygon(cornersOf(origin, destination), color);
}

void primitiveCircle(const CCPoint& centre, float radius, float angle, unsigned segments, bool lineToCentre,
                     float scaleX, float scaleY, bool fill)
{
    // The step below divides by the number of segments.
    if (segments == 0)
        return;
    segments = std::min(segments, kMaxSegments);
    const float step = 2 * kPi / segments;

    std::vector<CCPoint> vertices;
    // Room for one vertex per segment, the repeated first one and the centre.
    vertices.reserve(segments + 2);
    // The last index is included to close the outline: 4 segments from angle 0 give vertices at 0,
    // 90, 180, 270 and 360 degrees.
    for (unsigned i = 0; i <= segments; ++i)
        vertices.push_back(centre + ccpCompMult(ccpForAngle(step * i + angle) * radius, {scaleX, scaleY}));
    if (lineToCentre)
        vertices.push_back(centre);
    // The fan spreads from the first vertex on the rim, not from the centre, which works because
    // the shape is convex.
    drawVertices(fill ? GL_TRIANGLE_FAN : GL_LINE_STRIP, vertices);
}

void primitivesRelease()
{
    // Only the program and its locations are dropped. The current colour survives.
    pen = {};
}

} // namespace curtain
