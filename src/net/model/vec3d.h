#pragma once

#include "base/saturate.h"
#include "net/wire/data_wrapper.h"

#include <array>

namespace curtain::net {

/// A point or a size in an MMO room. It counts as floating-point unless every coordinate was given as an `int`.
class Vec3D {
public:
    template <class X, class Y, class Z = int>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y> && std::is_arithmetic_v<Z> Vec3D(X x, Y y, Z z = 0)
        : m_coordinates{static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)}
        , m_isFloat(!std::is_same_v<X, int> || !std::is_same_v<Y, int> || !std::is_same_v<Z, int>)
    {
    }

    /// The first three of a list of numbers. Throws `TLXCodecException` for anything else.
    static Vec3D fromArray(const TLXDataWrapper& list);

    bool isFloat() const { return m_isFloat; }
    std::int64_t intX() const { return saturate<std::int64_t>(m_coordinates[0]); }
    std::int64_t intY() const { return saturate<std::int64_t>(m_coordinates[1]); }
    std::int64_t intZ() const { return saturate<std::int64_t>(m_coordinates[2]); }
    float floatX() const { return static_cast<float>(m_coordinates[0]); }
    float floatY() const { return static_cast<float>(m_coordinates[1]); }
    float floatZ() const { return static_cast<float>(m_coordinates[2]); }

    /// A FLOAT_ARRAY or an INT_ARRAY of x, y and z.
    TLXDataWrapper toArray() const { return toArray(m_isFloat); }
    TLXDataWrapper toArray(bool asFloats) const;

    bool operator==(const Vec3D&) const = default;

private:
    std::array<double, 3> m_coordinates;
    bool m_isFloat;
};

/// The corners of an MMO room's map. The server wants both.
struct MapLimits {
    std::optional<Vec3D> lowerLimit;
    std::optional<Vec3D> higherLimit;
};

} // namespace curtain::net
