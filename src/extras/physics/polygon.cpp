/*
 * Makes vertex lists for physics shapes and throws on outlines that bend both ways or not at all.
 */
#include "extras/physics/polygon.h"

namespace curtain::physics {

namespace {

/// The library copies a polygon onto the call stack.
constexpr std::size_t kMaxVertexes = 4096;

} // namespace

std::vector<CCPoint> boxVertexes(float width, float height)
{
    const float x = width / 2;
    const float y = height / 2;
    return {{-x, -y}, {-x, y}, {x, y}, {x, -y}};
}

std::vector<cpVect> convexPolygon(std::span<const CCPoint> vertexes, const CCPoint& offset)
{
    const std::size_t count = vertexes.size();
    require(count <= kMaxVertexes, "the polygon has too many vertexes.");

    std::vector<cpVect> polygon;
    for (const CCPoint& vertex : vertexes)
        polygon.push_back(cpvadd(toVect(vertex), toVect(offset)));

    // The library would quietly take the hull of anything.
    bool turnsLeft = false;
    bool turnsRight = false;
    for (std::size_t i = 0; i < count; ++i) {
        const cpVect in = cpvsub(polygon[(i + 1) % count], polygon[i]);
        const cpVect out = cpvsub(polygon[(i + 2) % count], polygon[(i + 1) % count]);
        // The cross product grows with the length of both edges, so the tolerance does too: a bend
        // of less than about a millionth of a radian counts as straight.
        const cpFloat straight = 1e-6 * cpvlength(in) * cpvlength(out);
        turnsLeft |= cpvcross(in, out) > straight;
        turnsRight |= cpvcross(in, out) < -straight;
    }
    // A square turns the same way at each corner and passes. Equal flags mean turns both ways, or
    // none, as with an empty list, two vertexes or points on one line.
    require(turnsLeft != turnsRight, "the vertexes are no convex polygon.");
    return polygon;
}

} // namespace curtain::physics
