#pragma once

#include "base/geometry.h"
#include "base/object.h"

#include <span>
#include <vector>

namespace curtain {

/// A shared list of points, such as the path of a spline. An index out of range is refused and changes nothing.
class CCPointArray : public CCObject {
public:
    explicit CCPointArray(std::vector<CCPoint> points = {})
        : m_points(std::move(points))
    {
    }

    /// The capacity is ignored.
    static CCPointArray* create(unsigned capacity = 0);

    unsigned count() const { return static_cast<unsigned>(m_points.size()); }

    /// Valid until the list changes.
    std::span<const CCPoint> fetchPoints() const { return m_points; }

    /// An index past the end gives the last point, and an empty list gives (0, 0).
    CCPoint get(unsigned index) const;

    void add(const CCPoint& point) { m_points.push_back(point); }
    void insert(const CCPoint& point, unsigned index);
    void replace(const CCPoint& point, unsigned index);
    void remove(unsigned index);
    void removeAll() { m_points.clear(); }

    /// A new, autoreleased list.
    CCPointArray* reverse() const;
    void reverseInline();

protected:
    CCObject* copyInto() const override { return new CCPointArray(*this); }

private:
    std::vector<CCPoint> m_points;
};

} // namespace curtain
