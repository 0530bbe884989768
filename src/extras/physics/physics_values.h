#pragma once

// Numbers on their way into Chipmunk, which aborts on some of those that it cannot use and is poisoned by the others.
// These checks throw std::invalid_argument instead.

#include "base/geometry.h"

#include <chipmunk/chipmunk.h>

#include <cmath>
#include <stdexcept>

namespace curtain::physics {

inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kRadiansPerDegree = 0.017453292f;

/// Beyond this, positions lose the precision that telling shapes apart needs.
inline constexpr cpFloat kLargestValue = 1e10;

inline void require(bool condition, const char* complaint)
{
    if (!condition)
        throw std::invalid_argument(complaint);
}

inline cpFloat bounded(cpFloat value)
{
    require(std::abs(value) <= kLargestValue, "the number is out of range.");
    return value;
}

inline cpFloat notNegative(cpFloat value)
{
    require(value >= 0, "the number must not be negative.");
    return value;
}

inline cpVect toVect(const CCPoint& point)
{
    return {bounded(point.x), bounded(point.y)};
}

inline CCPoint toPoint(cpVect vector)
{
    return {static_cast<float>(vector.x), static_cast<float>(vector.y)};
}

} // namespace curtain::physics
