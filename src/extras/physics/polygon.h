#pragma once

#include "extras/physics/physics_values.h"

#include <span>
#include <vector>

namespace curtain::physics {

/// The corners of a box around the origin, clockwise.
std::vector<CCPoint> boxVertexes(float width, float height);

/// The vertexes moved by the offset. Throws std::invalid_argument unless they are one convex polygon.
std::vector<cpVect> convexPolygon(std::span<const CCPoint> vertexes, const CCPoint& offset);

} // namespace curtain::physics
