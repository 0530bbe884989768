/*
 * Gives plain value types whose arithmetic can largely run at compile time. CCPoint carries the
 * vector operations, CCSize borrows its tolerant comparison through an explicit conversion, and
 * CCRect joins one of each. Many of the free functions forward to CCPoint's members, so changing a
 * member changes both spellings. Vector functions take and return angles in radians; degrees
 * appear only in the two conversion helpers.
 */
#pragma once

// Points, sizes and rectangles, in points, with the point arithmetic that scripts know by the `ccp` names.

#include <cmath>
#include <numbers>
#include <string_view>

namespace curtain {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float degreesToRadians(float degrees)
{
    return degrees * (kPi / 180);
}

constexpr float radiansToDegrees(float radians)
{
    return radians * (180 / kPi);
}

/// The bounds may come in either order.
constexpr float clampf(float value, float low, float high)
{
    // Recurses once at the most, since the swapped bounds are in order: clampf(5, 3, 0) becomes
    // clampf(5, 0, 3) and gives 3.
    if (low > high)
        return clampf(value, high, low);
    // A NaN value fails both comparisons and comes out as high.
    return value < low ? low : value < high ? value : high;
}

// Declared ahead because CCPoint has a constructor from CCSize, while CCSize uses CCPoint by
// value. That constructor's body therefore waits until CCSize is complete.
struct CCSize;

struct CCPoint {
    float x = 0;
    float y = 0;

    constexpr CCPoint() = default;
    constexpr CCPoint(float x, float y)
        : x(x)
        , y(y)
    {
    }
    constexpr explicit CCPoint(const CCSize& size);

    // The unit vector at this angle from the x axis, which is the form that rotate expects: an
    // angle of 0 gives (1, 0).
    static CCPoint forAngle(float angle) { return {std::cos(angle), std::sin(angle)}; }

    constexpr void setPoint(float newX, float newY) { *this = {newX, newY}; }

    // Exact, member by member, so results that differ by rounding are unequal and NaN equals
    // nothing. Use equals or fuzzyEquals where a tolerance is wanted.
    constexpr bool operator==(const CCPoint&) const = default;
    constexpr CCPoint operator-() const { return {-x, -y}; }
    constexpr CCPoint operator+(const CCPoint& other) const { return {x + other.x, y + other.y}; }
    constexpr CCPoint operator-(const CCPoint& other) const { return {x - other.x, y - other.y}; }
    constexpr CCPoint operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor must not be zero; normalize tests for that before it divides.
    constexpr CCPoint operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr CCPoint& operator+=(const CCPoint& other) { return *this = *this + other; }
    constexpr CCPoint& operator-=(const CCPoint& other) { return *this = *this - other; }

    /// Equal to within the float epsilon.
    bool equals(const CCPoint& other) const;
    // The variance applies to each axis by itself and includes its limits. With a variance of 1,
    // (0, 0) matches (1, 1), although they are about 1.41 apart.
    bool fuzzyEquals(const CCPoint& other, float variance) const;

    // Zero for perpendicular vectors, positive when they point less than a quarter turn apart.
    constexpr float dot(const CCPoint& other) const { return x * other.x + y * other.y; }
    // Zero for parallel vectors. The sign tells the side: (1, 0) with (0, 1) gives 1, and the
    // reverse gives -1.
    constexpr float cross(const CCPoint& other) const { return x * other.y - y * other.x; }
    // Needs no square root, which is enough for comparing lengths with one another.
    constexpr float getLengthSq() const { return dot(*this); }
    float getLength() const { return std::sqrt(getLengthSq()); }
    constexpr float getDistanceSq(const CCPoint& other) const { return (*this - other).getLengthSq(); }
    float getDistance(const CCPoint& other) const { return (*this - other).getLength(); }

    /// Radians from the x axis.
    float getAngle() const { return std::atan2(y, x); }
    /// Signed radians from this vector to the other.
    float getAngle(const CCPoint& other) const;

    // A quarter turn that takes (1, 0) to (0, 1); getRPerp turns the other way, to (0, -1).
    constexpr CCPoint getPerp() const { return {-y, x}; }
    constexpr CCPoint getRPerp() const { return {y, -x}; }
    // The part of this vector that lies along the other, which must not be zero because its
    // squared length is the divisor. Projecting (3, 4) onto (2, 0) scales it by 6 / 4 and gives
    // (3, 0).
    constexpr CCPoint project(const CCPoint& onto) const { return onto * (dot(onto) / onto.dot(onto)); }
    // Multiplies the two as complex numbers: angles add and lengths multiply. Only a unit vector
    // turns without scaling, as (2, 0) by (0, 1) gives (0, 2).
    constexpr CCPoint rotate(const CCPoint& by) const { return {x * by.x - y * by.y, x * by.y + y * by.x}; }
    // Multiplies by the conjugate, so angles subtract. It undoes rotate exactly for a unit vector,
    // rounding aside; otherwise the round trip scales by the squared length of `by`.
    constexpr CCPoint unrotate(const CCPoint& by) const { return {x * by.x + y * by.y, y * by.x - x * by.y}; }
    // Alpha is not clamped: 0 gives this point, 1 gives the other, and 1.5 goes past it. From (0,
    // 0) to (8, 4), 0.25 gives (2, 1).
    constexpr CCPoint lerp(const CCPoint& to, float alpha) const { return *this * (1 - alpha) + to * alpha; }
    CCPoint rotateByAngle(const CCPoint& pivot, float angle) const;

    /// The zero vector gives (1, 0).
    CCPoint normalize() const;
};

// An extent in two directions. Signs are not checked, so subtracting a larger size leaves negative
// values.
struct CCSize {
    float width = 0;
    float height = 0;

    constexpr CCSize() = default;
    constexpr CCSize(float width, float height)
        : width(width)
        , height(height)
    {
    }
    // Explicit, so a point never passes for a size unnoticed. CCRect::unionWithRect uses it on the
    // difference of two corners.
    constexpr explicit CCSize(const CCPoint& point)
        : CCSize(point.x, point.y)
    {
    }

    constexpr void setSize(float newWidth, float newHeight) { *this = {newWidth, newHeight}; }

    constexpr bool operator==(const CCSize&) const = default;
    constexpr CCSize operator+(const CCSize& other) const { return {width + other.width, height + other.height}; }
    constexpr CCSize operator-(const CCSize& other) const { return {width - other.width, height - other.height}; }
    constexpr CCSize operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr CCSize operator/(float divisor) const { return {width / divisor, height / divisor}; }

    bool equals(const CCSize& other) const { return CCPoint(*this).equals(CCPoint(other)); }
};

constexpr CCPoint::CCPoint(const CCSize& size)
    : CCPoint(size.width, size.height)
{
}

/// The origin is the minimum corner. Edges count as inside.
struct CCRect {
    CCPoint origin;
    CCSize size;

    constexpr CCRect() = default;
    constexpr CCRect(const CCPoint& origin, const CCSize& size)
        : origin(origin)
        , size(size)
    {
    }
    constexpr CCRect(float x, float y, float width, float height)
        : CCRect({x, y}, {width, height})
    {
    }

    constexpr void setRect(float x, float y, float width, float height) { *this = {x, y, width, height}; }

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    // Derived at each call, so moving the origin moves this edge too. With a negative width it
    // falls below getMinX, and containsPoint then accepts no point.
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    constexpr bool operator==(const CCRect&) const = default;
    // Scales the origin as well as the size, so the rectangle also moves: (2, 2, 4, 4) times 2 is
    // (4, 4, 8, 8).
    constexpr CCRect operator*(float factor) const { return {origin * factor, size * factor}; }
    constexpr CCRect operator/(float divisor) const { return {origin / divisor, size / divisor}; }

    bool equals(const CCRect& other) const { return origin.equals(other.origin) && size.equals(other.size); }
    bool containsPoint(const CCPoint& point) const;
    bool intersectsRect(const CCRect& other) const;

    /// Grows this rectangle to hold the other.
    void unionWithRect(const CCRect& other);
};

// These take their zeros from the default member values. The parsers and ccpIntersectPoint return
// them when they have no result.
inline constexpr CCPoint CCPointZero;
inline constexpr CCSize CCSizeZero;
inline constexpr CCRect CCRectZero;

// clang-format off
constexpr CCPoint ccp(float x, float y) { return {x, y}; }
constexpr CCPoint ccpNeg(const CCPoint& v) { return -v; }
constexpr CCPoint ccpAdd(const CCPoint& a, const CCPoint& b) { return a + b; }
constexpr CCPoint ccpSub(const CCPoint& a, const CCPoint& b) { return a - b; }
constexpr CCPoint ccpMult(const CCPoint& v, float factor) { return v * factor; }
// Multiplies axis by axis, unlike ccpDot: (2, 3) and (4, 5) give (8, 15).
constexpr CCPoint ccpCompMult(const CCPoint& a, const CCPoint& b) { return {a.x * b.x, a.y * b.y}; }
constexpr CCPoint ccpMidpoint(const CCPoint& a, const CCPoint& b) { return (a + b) / 2; }
constexpr float ccpDot(const CCPoint& a, const CCPoint& b) { return a.dot(b); }
constexpr float ccpCross(const CCPoint& a, const CCPoint& b) { return a.cross(b); }
constexpr CCPoint ccpPerp(const CCPoint& v) { return v.getPerp(); }
constexpr CCPoint ccpRPerp(const CCPoint& v) { return v.getRPerp(); }
constexpr CCPoint ccpProject(const CCPoint& a, const CCPoint& b) { return a.project(b); }
constexpr CCPoint ccpRotate(const CCPoint& a, const CCPoint& b) { return a.rotate(b); }
constexpr CCPoint ccpUnrotate(const CCPoint& a, const CCPoint& b) { return a.unrotate(b); }
constexpr float ccpLengthSQ(const CCPoint& v) { return v.getLengthSq(); }
constexpr float ccpDistanceSQ(const CCPoint& a, const CCPoint& b) { return a.getDistanceSq(b); }
constexpr CCPoint ccpFromSize(const CCSize& size) { return CCPoint(size); }
constexpr CCPoint ccpLerp(const CCPoint& a, const CCPoint& b, float alpha) { return a.lerp(b, alpha); }
inline float ccpLength(const CCPoint& v) { return v.getLength(); }
inline float ccpDistance(const CCPoint& a, const CCPoint& b) { return a.getDistance(b); }
inline CCPoint ccpNormalize(const CCPoint& v) { return v.normalize(); }
inline CCPoint ccpForAngle(float angle) { return CCPoint::forAngle(angle); }
inline float ccpToAngle(const CCPoint& v) { return v.getAngle(); }
inline float ccpAngleSigned(const CCPoint& a, const CCPoint& b) { return a.getAngle(b); }
inline bool ccpFuzzyEqual(const CCPoint& a, const CCPoint& b, float variance) { return a.fuzzyEquals(b, variance); }
// clang-format on

CCPoint ccpClamp(const CCPoint& v, const CCPoint& low, const CCPoint& high);
CCPoint ccpRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle);

/// The unsigned angle between two vectors.
float ccpAngle(const CCPoint& a, const CCPoint& b);

/// Whether the lines AB and CD meet, at A + s(B - A) and C + t(D - C). Lines that coincide meet, with s and t zero.
bool ccpLineIntersect(const CCPoint& a, const CCPoint& b, const CCPoint& c, const CCPoint& d, float* s, float* t);
// End points count as part of a segment. A segment of zero length meets nothing, even when it lies
// on the other.
bool ccpSegmentIntersect(const CCPoint& a, const CCPoint& b, const CCPoint& c, const CCPoint& d);
// Works on the endless lines, so the point may lie outside both AB and CD. Parallel lines that do
// not coincide give the zero point.
CCPoint ccpIntersectPoint(const CCPoint& a, const CCPoint& b, const CCPoint& c, const CCPoint& d);

// The brace notation of property lists, "{x,y}" and "{{x,y},{w,h}}". Any other text gives the zero value.
CCPoint CCPointFromString(std::string_view text);
CCSize CCSizeFromString(std::string_view text);
CCRect CCRectFromString(std::string_view text);

} // namespace curtain
