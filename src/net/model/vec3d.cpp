/*
 * Converts vectors to and from number lists, keeping the distinction between whole and
 * floating-point coordinates.
 */
#include "net/model/vec3d.h"

#include "net/wire/exceptions.h"

namespace curtain::net {
namespace {

template <class Number>
Vec3D vectorOf(const TLXDataWrapper& list)
{
    const auto numbers = list.asNumbers<Number>();
    // A longer list passes, and what follows its third number is ignored.
    if (!numbers || numbers->size() < 3)
        throw TLXCodecException("A vector needs three coordinates");
    return {(*numbers)[0], (*numbers)[1], (*numbers)[2]};
}

} // namespace

Vec3D Vec3D::fromArray(const TLXDataWrapper& list)
{
    // The element type alone decides `isFloat()` of the result: doubles 1.0, 2.0 and 3.0 still
    // make a floating-point vector.
    const bool isWhole = list.type() == TLXDataType::IntArray || list.type() == TLXDataType::ShortArray;
    return isWhole ? vectorOf<int>(list) : vectorOf<double>(list);
}

TLXDataWrapper Vec3D::toArray(bool asFloats) const
{
    if (asFloats)
        return std::vector<float>{floatX(), floatY(), floatZ()};
    return std::vector<int>{saturate(m_coordinates[0]), saturate(m_coordinates[1]), saturate(m_coordinates[2])};
}

} // namespace curtain::net
