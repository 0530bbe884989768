#pragma once

// Untextured shapes, drawn at once with the matrices and the blend function of the moment: what a node's `draw` calls.
// Those that take no colour use the current one. Main thread only.

#include "base/color.h"
#include "base/geometry.h"

#include <span>

namespace curtain {

void primitiveSetColor4F(const ccColor4F& color);

void primitivePoint(const CCPoint& point);
void primitiveLine(const CCPoint& origin, const CCPoint& destination);
void primitivePolyline(std::span<const CCPoint> points, bool closed);
/// The polygon has to be convex.
void primitiveSolidPolygon(std::span<const CCPoint> points, const ccColor4F& color);

// Between two opposite corners.
void primitiveRect(const CCPoint& origin, const CCPoint& destination);
void primitiveSolidRect(const CCPoint& origin, const CCPoint& destination, const ccColor4F& color);

/// The outline starts and ends at the angle, in radians.
void primitiveCircle(const CCPoint& centre, float radius, float angle, unsigned segments, bool lineToCentre,
                     float scaleX = 1, float scaleY = 1, bool fill = false);

/// Forgets the shader program, as happens when the director ends. The next primitive fetches it again.
void primitivesRelease();

} // namespace curtain
