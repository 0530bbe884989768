/*
 * Keeps a list of points whose edits ignore an index out of range, while reads clamp it to the
 * last point.
 */
#include "scene/actions/point_array.h"

#include "base/ref.h"

#include <algorithm>

namespace curtain {

CCPointArray* CCPointArray::create(unsigned /*capacity*/)
{
    return makeAutoreleased<CCPointArray>();
}

CCPoint CCPointArray::get(unsigned index) const
{
    // An index that wrapped below zero is clamped too, and gives the last point. The empty test
    // comes first because count() - 1 would wrap there.
    return m_points.empty() ? CCPointZero : m_points[std::min(index, count() - 1)];
}

void CCPointArray::insert(const CCPoint& point, unsigned index)
{
    // An index equal to the count appends.
    if (index <= count())
        m_points.insert(m_points.begin() + index, point);
}

void CCPointArray::replace(const CCPoint& point, unsigned index)
{
    if (index < count())
        m_points[index] = point;
}

void CCPointArray::remove(unsigned index)
{
    if (index < count())
        m_points.erase(m_points.begin() + index);
}

CCPointArray* CCPointArray::reverse() const
{
    return makeAutoreleased<CCPointArray>(std::vector(m_points.rbegin(), m_points.rend()));
}

void CCPointArray::reverseInline()
{
    std::reverse(m_points.begin(), m_points.end());
}

} // namespace curtain
