/*
 * Moves a node along a curve through shared control points. At the start the progress is divided
 * evenly among the segments, whatever their length, and each update turns the progress into a
 * segment and a place inside it. The result is added to an origin that absorbs what others did to
 * the position since the last update. The absolute and relative variants differ in that origin and
 * in how they reverse.
 */
#include "scene/actions/spline_actions.h"

#include "base/saturate.h"
#include "stage/node.h"

namespace curtain {

namespace {

constexpr float kCatmullRomTension = 0.5f;

template <class Spline>
Spline* createSpline(float duration, CCPointArray* points, float tension)
{
    return points ? makeAutoreleased<Spline>(duration, *points, tension) : nullptr;
}

/// The curve from the segment's point, at t = 0, to the next. Before the first point the index wraps, so the last
/// point is the lead-in: paths were authored with that.
CCPoint splinePoint(const CCPointArray& points, unsigned segment, float tension, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float s = (1 - tension) * 0.5f;
    // The four weights add up to 1 for any t and tension, so moving all points moves the curve by
    // the same amount. At t = 0 only the segment's own point counts, at t = 1 only the next.
    return points.get(segment - 1) * (s * (2 * t2 - t3 - t))
        + points.get(segment) * (s * (t2 - t3) + (2 * t3 - 3 * t2 + 1))
        + points.get(segment + 1) * (s * (t3 - 2 * t2 + t) + (3 * t2 - 2 * t3))
        + points.get(segment + 2) * (s * (t3 - t2));
}

} // namespace

CCCardinalSplineTo* CCCardinalSplineTo::create(float duration, CCPointArray* points, float tension)
{
    return createSpline<CCCardinalSplineTo>(duration, points, tension);
}

CCCardinalSplineTo::CCCardinalSplineTo(float duration, CCPointArray& points, float tension)
    : Copyable(duration)
    , m_points(&points)
    , m_tension(tension)
{
}

CCActionInterval* CCCardinalSplineTo::reverse() const
{
    return m_points ? create(getDuration(), m_points->reverse(), m_tension) : nullptr;
}

void CCCardinalSplineTo::onStart(CCNode& target)
{
    // Five points make four segments of 0.25 each. A single point would divide by zero, hence the
    // test.
    m_segmentLength = hasPath() ? 1 / static_cast<float>(m_points->count() - 1) : 0;
    m_previous = target.getPosition();
    m_origin = CCPointZero;
}

void CCCardinalSplineTo::apply(CCNode& target, float progress)
{
    // The path is tested again because setPoints can swap the list during the run.
    if (m_segmentLength == 0 || !hasPath())
        return;
    // The target was left at m_previous, so any difference now is a move by someone else, and the
    // origin takes it over.
    m_origin += target.getPosition() - m_previous;
    m_previous = m_origin + pointAt(progress);
    target.setPosition(m_previous);
}

CCPoint CCCardinalSplineTo::pointAt(float progress) const
{
    if (progress == 1)
        return m_points->fetchPoints().back();
    // With five points, progress 0.6 falls in segment 2, at (0.6 - 0.5) / 0.25 = 0.4 of it.
    const auto segment = saturate<unsigned>(progress / m_segmentLength);
    const float intoSegment = (progress - m_segmentLength * static_cast<float>(segment)) / m_segmentLength;
    return splinePoint(*m_points, segment, m_tension, intoSegment);
}

CCCardinalSplineBy* CCCardinalSplineBy::create(float duration, CCPointArray* points, float tension)
{
    return createSpline<CCCardinalSplineBy>(duration, points, tension);
}

CCActionInterval* CCCardinalSplineBy::reverse() const
{
    if (!m_points)
        return nullptr;
    // The way back is measured from the end of the way there, and opens by undoing the first offset.
    CCPointArray* back = m_points->reverse();
    // Taken before the loop, which overwrites the first point of the reversed list. Offsets 0, 10,
    // 30 have a shift of 30 and become 0, -20, -30.
    const CCPoint shift = back->get(0) + m_points->get(0);
    for (unsigned i = 0; i < back->count(); ++i)
        back->replace(back->get(i) - shift, i);
    return create(getDuration(), back, m_tension);
}

void CCCardinalSplineBy::onStart(CCNode& target)
{
    CCCardinalSplineTo::onStart(target);
    // Has to follow the base call, which sets the origin to zero.
    m_origin = target.getPosition();
}

CCCatmullRomTo* CCCatmullRomTo::create(float duration, CCPointArray* points)
{
    return createSpline<CCCatmullRomTo>(duration, points, kCatmullRomTension);
}

CCCatmullRomBy* CCCatmullRomBy::create(float duration, CCPointArray* points)
{
    return createSpline<CCCatmullRomBy>(duration, points, kCatmullRomTension);
}

} // namespace curtain
