/*
 * Holds the geometry that takes more than a line, and the parsers for brace notation. The
 * intersection functions all rest on ccpLineIntersect, which gives positions along the two lines
 * as fractions; its callers turn these into a yes or a point. The text parsers all end in
 * splitWithForm, and one malformed part makes the whole result zero.
 */
#include "base/geometry.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <optional>
#include <string>

namespace curtain {

namespace {

constexpr auto kNone = std::string_view::npos;

float snapToZero(float angle)
{
    return std::fabs(angle) < FLT_EPSILON ? 0 : angle;
}

/// The two numbers of "{a,b}".
std::optional<CCPoint> splitWithForm(std::string_view text)
{
    const auto open = text.find('{');
    const auto close = text.find('}');
    if (open == kNone || close == kNone || close < open)
        return std::nullopt;

    const std::string_view content = text.substr(open + 1, close - open - 1);
    const auto comma = content.find(',');
    // Rejects an inner brace, a missing or second comma and an empty half, so "{1,}" and "{1,2,3}"
    // fail. The halves need not be numeric: "{a,2}" gives (0, 2), because atof reads text without
    // a number as 0.
    if (content.find('{') != kNone || comma == kNone || comma != content.rfind(',') || comma == 0
        || comma + 1 == content.size())
        return std::nullopt;

    const auto number = [](std::string_view part) { return static_cast<float>(std::atof(std::string(part).c_str())); };
    return CCPoint(number(content.substr(0, comma)), number(content.substr(comma + 1)));
}

} // namespace

bool CCPoint::equals(const CCPoint& other) const
{
    return std::fabs(x - other.x) < FLT_EPSILON && std::fabs(y - other.y) < FLT_EPSILON;
}

bool CCPoint::fuzzyEquals(const CCPoint& other, float variance) const
{
    return x - variance <= other.x && other.x <= x + variance && y - variance <= other.y && other.y <= y + variance;
}

float CCPoint::getAngle(const CCPoint& other) const
{
    const CCPoint from = normalize();
    const CCPoint to = other.normalize();
    // The cross product carries the sign: from (1, 0) to (0, 1) it is 1 and the angle is a quarter
    // turn; swapped, it is -1 and the angle is negative.
    return snapToZero(std::atan2(from.cross(to), from.dot(to)));
}

CCPoint CCPoint::rotateByAngle(const CCPoint& pivot, float angle) const
{
    return pivot + (*this - pivot).rotate(forAngle(angle));
}

CCPoint CCPoint::normalize() const
{
    const float length = getLength();
    return length == 0 ? CCPoint(1, 0) : *this / length;
}

bool CCRect::containsPoint(const CCPoint& point) const
{
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool CCRect::intersectsRect(const CCRect& other) const
{
    // Two rectangles are apart only if one lies wholly beyond the other on some axis. The strict
    // comparisons let rectangles that merely touch intersect.
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY()
             || other.getMaxY() < getMinY());
}

void CCRect::unionWithRect(const CCRect& other)
{
    // Both corners are worked out before the assignment, which overwrites the origin and size they
    // are read from.
    const CCPoint low(std::min(getMinX(), other.getMinX()), std::min(getMinY(), other.getMinY()));
    const CCPoint high(std::max(getMaxX(), other.getMaxX()), std::max(getMaxY(), other.getMaxY()));
    *this = {low, CCSize(high - low)};
}

CCPoint ccpClamp(const CCPoint& v, const CCPoint& low, const CCPoint& high)
{
    return {clampf(v.x, low.x, high.x), clampf(v.y, low.y, high.y)};
}

CCPoint ccpRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle)
{
    return v.rotateByAngle(pivot, angle);
}

float ccpAngle(const CCPoint& a, const CCPoint& b)
{
    // Rounding can put the dot product of unit vectors just outside the domain of acos.
    return snapToZero(std::acos(std::clamp(a.normalize().dot(b.normalize()), -1.f, 1.f)));
}

bool ccpLineIntersect(const CCPoint& a, const CCPoint& b, const CCPoint& c, const CCPoint& d, float* s, float* t)
{
    // Two equal points fix no line. This exit leaves s and t unwritten, so callers set them
    // beforehand.
    if (a == b || c == d)
        return false;

    // Zero for parallel lines. For A(0,0), B(2,2), C(0,2), D(2,0) it is -8, and both numerators
    // are -4, so s and t are 0.5 and the lines meet at (1, 1).
    const float denominator = (b - a).cross(d - c);
    *s = (d - c).cross(a - c);
    *t = (b - a).cross(a - c);
    if (denominator == 0)
        return *s == 0 || *t == 0;
    *s /= denominator;
    *t /= denominator;
    return true;
}

bool ccpSegmentIntersect(const CCPoint& a, const CCPoint& b, const CCPoint& c, const CCPoint& d)
{
    float s = 0;
    float t = 0;
    if (!ccpLineIntersect(a, b, c, d, &s, &t))
        return false;

    const CCPoint along = b - a;
    if (along.cross(d - c) != 0)
        return s >= 0 && s <= 1 && t >= 0 && t <= 1;

    // On one line, the segments meet only where their spans along it overlap.
    const auto [low, high] = std::minmax({along.dot(c - a), along.dot(d - a)});
    // Along AB the dot product runs from 0 at A to the squared length at B. For A(0,0), B(4,0),
    // C(3,0), D(6,0) the span is 12 to 24 against 0 to 16, so they overlap.
    return high >= 0 && low <= along.getLengthSq();
}

CCPoint ccpIntersectPoint(const CCPoint& a, const CCPoint& b, const CCPoint& c, const CCPoint& d)
{
    float s = 0;
    float t = 0;
    return ccpLineIntersect(a, b, c, d, &s, &t) ? a + (b - a) * s : CCPointZero;
}

CCPoint CCPointFromString(std::string_view text)
{
    return splitWithForm(text).value_or(CCPointZero);
}

CCSize CCSizeFromString(std::string_view text)
{
    return CCSize(CCPointFromString(text));
}

CCRect CCRectFromString(std::string_view text)
{
    const auto open = text.find('{');
    auto close = text.find('}');
    // Moves on to the third closing brace: in "{{1,2},{3,4}}" the first two end the inner pairs
    // and the third ends the whole.
    for (int further = 0; further < 2 && close != kNone; ++further)
        close = text.find('}', close + 1);
    if (open == kNone || close == kNone || close < open)
        return CCRectZero;

    const std::string_view content = text.substr(open + 1, close - open - 1);
    // Searching from the first inner closing brace skips the comma within the origin and finds the
    // one between the pairs.
    const auto comma = content.find(',', content.find('}'));
    if (comma == kNone)
        return CCRectZero;

    const auto origin = splitWithForm(content.substr(0, comma));
    const auto size = splitWithForm(content.substr(comma + 1));
    return origin && size ? CCRect(*origin, CCSize(*size)) : CCRectZero;
}

} // namespace curtain
