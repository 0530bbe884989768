#pragma once

#include <limits>
#include <type_traits>

namespace curtain {

/// The one way from a real number to an integer: truncates toward zero, stops at the type's limits, and gives 0 for
/// NaN. A plain cast of such values is undefined, and scripts can put any number anywhere.
template <class Integer = int, class Real>
constexpr Integer saturate(Real value)
{
    static_assert(std::is_integral_v<Integer> && std::is_floating_point_v<Real>);
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<Real>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<Real>(Limits::min()))
        return Limits::min();
    return value == value ? static_cast<Integer>(value) : 0; // NOLINT(misc-redundant-expression): false for NaN.
}

} // namespace curtain
