/*
 * Combines and inverts affine transforms, and maps rectangles through them. Translate and rotate
 * put the new step before the given transform, so it acts in that transform's own coordinates.
 */
#include "base/affine_transform.h"

#include <algorithm>

namespace curtain {

CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& t)
{
    const CCPoint p = CCPointApplyAffineTransform({rect.getMinX(), rect.getMinY()}, t);
    const CCPoint q = CCPointApplyAffineTransform({rect.getMaxX(), rect.getMinY()}, t);
    const CCPoint r = CCPointApplyAffineTransform({rect.getMinX(), rect.getMaxY()}, t);
    const CCPoint s = CCPointApplyAffineTransform({rect.getMaxX(), rect.getMaxY()}, t);
    // A rotation can make any corner the outermost, so all four are compared. This minmax takes a
    // list and returns values, so the bindings do not refer to temporaries.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float x, float y)
{
    // The offset goes through the transform: under a scale of 2, moving by 3 adds 6 to tx.
    return {t.a, t.b, t.c, t.d, t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty};
}

CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& t, float angle)
{
    // The angle is in radians. A quarter turn of the identity maps (1, 0) to (0, 1).
    const double sine = std::sin(static_cast<double>(angle));
    const double cosine = std::cos(static_cast<double>(angle));
    return {static_cast<float>(t.a * cosine + t.c * sine),
            static_cast<float>(t.b * cosine + t.d * sine),
            static_cast<float>(t.c * cosine - t.a * sine),
            static_cast<float>(t.d * cosine - t.b * sine),
            t.tx,
            t.ty};
}

CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& first, const CCAffineTransform& second)
{
    // Order matters: scaling by 2 and then moving by 5 gives a tx of 5, the reverse 10.
    return {first.a * second.a + first.b * second.c,
            first.a * second.b + first.b * second.d,
            first.c * second.a + first.d * second.c,
            first.c * second.b + first.d * second.d,
            first.tx * second.a + first.ty * second.c + second.tx,
            first.tx * second.b + first.ty * second.d + second.ty};
}

CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t)
{
    // The factor is one over the determinant. A scale of 2 with a tx of 6 inverts to a scale of
    // 0.5 with a tx of -3.
    const float k = 1 / (t.a * t.d - t.b * t.c);
    return {t.d * k, -t.b * k, -t.c * k, t.a * k, k * (t.c * t.ty - t.d * t.tx), k * (t.b * t.tx - t.a * t.ty)};
}

} // namespace curtain
