#pragma once

#include "base/geometry.h"

namespace curtain {

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty). The default is the identity.
struct CCAffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    bool operator==(const CCAffineTransform&) const = default;
};

inline constexpr CCAffineTransform CCAffineTransformIdentity;

constexpr CCAffineTransform CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty)
{
    return {a, b, c, d, tx, ty};
}

constexpr CCAffineTransform CCAffineTransformMakeIdentity()
{
    return CCAffineTransformIdentity;
}

constexpr CCPoint CCPointApplyAffineTransform(const CCPoint& point, const CCAffineTransform& t)
{
    const double x = point.x;
    const double y = point.y;
    return {static_cast<float>(t.a * x + t.c * y + t.tx), static_cast<float>(t.b * x + t.d * y + t.ty)};
}

/// The upright rectangle around the mapped corners.
CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& t);

CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float x, float y);
CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& t, float angle);

/// `first` is applied first.
CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& first, const CCAffineTransform& second);

/// A transform that flattens the plane has no inverse; its components come out infinite or NaN.
CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t);

} // namespace curtain
