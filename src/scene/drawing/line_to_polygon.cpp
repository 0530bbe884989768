/*
 * Widens a line into the vertices of a triangle strip by stepping half the stroke to either side
 * of each point. The direction of that step depends on how sharply the line bends, and a pair that
 * comes out crossed with the one before is swapped.
 */
#include "scene/drawing/line_to_polygon.h"

#include <utility>

namespace curtain {

namespace {

/// The unit vector along which the strip has its width at a point.
CCPoint acrossAt(std::span<const CCPoint> points, std::size_t i)
{
    if (i == 0)
        return (points[0] - points[1]).normalize().getPerp();
    if (i == points.size() - 1)
        return (points[i - 1] - points[i]).normalize().getPerp();

    const CCPoint ahead = (points[i + 1] - points[i]).normalize();
    const CCPoint behind = (points[i - 1] - points[i]).normalize();
    // On a nearly straight line the two directions almost cancel out, so the bisector is
    // unreliable. From 170 degrees on, the direction between the neighbours is used instead.
    const CCPoint bisector = ccpMidpoint(ahead, behind).normalize();
    const float angle = ccpAngle(ahead, behind);
    if (angle < degreesToRadians(70))
        return bisector.getPerp();
    if (angle < degreesToRadians(170))
        return bisector;
    return (points[i + 1] - points[i - 1]).normalize().getPerp();
}

/// The diagonals of an untwisted piece of strip cross.
bool isTwisted(std::span<const CCPoint> piece)
{
    float s = 0;
    float t = 0;
    return !ccpLineIntersect(piece[0], piece[3], piece[1], piece[2], &s, &t) || s < 0 || s > 1;
}

} // namespace

void lineToPolygon(std::span<const CCPoint> points, float stroke, std::span<CCPoint> vertices, std::size_t offset,
                   std::size_t count)
{
    const std::size_t end = offset + count;
    // A single point has no direction, and acrossAt would read a second one.
    if (end <= 1)
        return;
    for (std::size_t i = offset; i < end; ++i) {
        const CCPoint reach = acrossAt(points.first(end), i) * (stroke / 2);
        vertices[2 * i] = points[i] + reach;
        vertices[2 * i + 1] = points[i] - reach;
        if (i > 0 && isTwisted(vertices.subspan(2 * i - 2, 4)))
            std::swap(vertices[2 * i], vertices[2 * i + 1]);
    }
}

} // namespace curtain
