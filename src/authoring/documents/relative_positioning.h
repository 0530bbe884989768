#pragma once

// Documents give lengths relative to the parent's size or to the screen's resolution. These make them absolute.
// The numbers of the types are those of the file.

#include "base/geometry.h"

namespace curtain {

enum class PositionType : unsigned { BottomLeft, TopLeft, TopRight, BottomRight, Percent, MultiplyResolution };
enum class SizeType : unsigned { Absolute, Percent, Inset, HorizontalPercent, VerticalPercent, MultiplyResolution };
enum class ScaleType : unsigned { Absolute, MultiplyResolution };

/// What the MultiplyResolution types multiply by, in every document.
inline float documentResolutionScale = 1;

/// An unknown type gives the origin.
CCPoint positionFor(const CCPoint& point, PositionType type, const CCSize& container);

/// An unknown type is logged, and counts as absolute.
CCSize sizeFor(const CCSize& size, SizeType type, const CCSize& container);

float scaleFor(float value, ScaleType type);

} // namespace curtain
