#pragma once

// Actions that move their target along a cardinal spline, on top of whatever else moves it meanwhile. The points are
// shared with the caller and with copies. With fewer than two the target holds still; null gives no action.

#include "scene/actions/point_array.h"
#include "stage/action.h"

namespace curtain {

/// The points are positions.
class CCCardinalSplineTo : public Copyable<CCCardinalSplineTo, CCActionInterval> {
public:
    static CCCardinalSplineTo* create(float duration, CCPointArray* points, float tension);

    CCCardinalSplineTo(float duration, CCPointArray& points, float tension);

    CCPointArray* getPoints() const { return m_points; }
    void setPoints(CCPointArray* points) { m_points = points; }

    CCActionInterval* reverse() const override;

protected:
    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;

    Ref<CCPointArray> m_points;
    float m_tension;
    /// What the points are measured from. It follows the moves that others make.
    CCPoint m_origin;

private:
    bool hasPath() const { return m_points && m_points->count() >= 2; }
    CCPoint pointAt(float progress) const;

    /// The share of one segment in the progress, fixed at the start; 0 when there was no path then.
    float m_segmentLength = 0;
    CCPoint m_previous;
};

/// The points are offsets from the position at the start.
class CCCardinalSplineBy : public Copyable<CCCardinalSplineBy, CCCardinalSplineTo> {
public:
    static CCCardinalSplineBy* create(float duration, CCPointArray* points, float tension);

    using Copyable::Copyable;

    CCActionInterval* reverse() const override;

protected:
    void onStart(CCNode& target) override;
};

class CCCatmullRomTo : public Copyable<CCCatmullRomTo, CCCardinalSplineTo> {
public:
    static CCCatmullRomTo* create(float duration, CCPointArray* points);

    using Copyable::Copyable;
};

class CCCatmullRomBy : public Copyable<CCCatmullRomBy, CCCardinalSplineBy> {
public:
    static CCCatmullRomBy* create(float duration, CCPointArray* points);

    using Copyable::Copyable;
};

} // namespace curtain
