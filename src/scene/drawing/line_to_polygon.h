#pragma once

#include "base/geometry.h"

#include <span>

namespace curtain {

/// Widens a polyline into a triangle strip: each of `count` points from `offset` on gets its two edge vertices, at
/// twice its index. The vertices before those have to be there already. The last point is taken as the line's end.
void lineToPolygon(std::span<const CCPoint> points, float stroke, std::span<CCPoint> vertices, std::size_t offset,
                   std::size_t count);

} // namespace curtain
