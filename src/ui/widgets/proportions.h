#pragma once

// Between lengths in points and fractions of a size.

#include "base/geometry.h"

namespace curtain::ui {

/// Zero along a side that has no length.
constexpr CCPoint ratios(const CCPoint& part, const CCSize& whole)
{
    return {whole.width > 0 ? part.x / whole.width : 0, whole.height > 0 ? part.y / whole.height : 0};
}

constexpr CCPoint share(const CCPoint& fractions, const CCSize& whole)
{
    return ccpCompMult(fractions, CCPoint(whole));
}

/// The smallest size that holds either.
constexpr CCSize covering(const CCSize& a, const CCSize& b)
{
    return {a.width > b.width ? a.width : b.width, a.height > b.height ? a.height : b.height};
}

} // namespace curtain::ui
