/*
 * Turns progress into positions by adding an offset to a start position. `onStart` records where
 * the target stands, and each `apply` asks `offsetAt` for the offset. The To classes override only
 * `onStart`, to derive the inherited offset or curve from the destination. They must call the
 * PathAction version too, or the positions of an earlier run would remain.
 */
#include "scene/actions/move_actions.h"

#include "stage/node.h"

namespace curtain {

void PathAction::onStart(CCNode& target)
{
    m_start = m_previous = target.getPosition();
}

void PathAction::apply(CCNode& target, float progress)
{
    // Whatever moved the target since the last update is added to the start. From 0 with an offset
    // of 100, half way sets 50; if something then moves the target to 60, the start becomes 10 and
    // progress 0.6 gives 70. So two such actions on one target add up.
    m_start += target.getPosition() - m_previous;
    m_previous = m_start + offsetAt(progress);
    target.setPosition(m_previous);
}

CCMoveBy* CCMoveBy::create(float duration, const CCPoint& offset)
{
    return makeAutoreleased<CCMoveBy>(duration, offset);
}

CCMoveBy::CCMoveBy(float duration, const CCPoint& offset)
    : Copyable(duration)
    , m_offset(offset)
{
}

CCMoveTo* CCMoveTo::create(float duration, const CCPoint& position)
{
    return makeAutoreleased<CCMoveTo>(duration, position);
}

CCMoveTo::CCMoveTo(float duration, const CCPoint& position)
    : Copyable(duration, CCPointZero)
    , m_destination(position)
{
}

void CCMoveTo::onStart(CCNode& target)
{
    PathAction::onStart(target);
    m_offset = m_destination - target.getPosition();
}

CCJumpBy* CCJumpBy::create(float duration, const CCPoint& offset, float height, unsigned jumps)
{
    return makeAutoreleased<CCJumpBy>(duration, offset, height, jumps);
}

CCJumpBy::CCJumpBy(float duration, const CCPoint& offset, float height, unsigned jumps)
    : Copyable(duration)
    , m_offset(offset)
    , m_height(height)
    , m_jumps(jumps)
{
}

CCPoint CCJumpBy::offsetAt(float progress) const
{
    // How far the current jump has come. With 2 jumps, progress 0.25 gives 0.5, where 0.5 * (0.5 *
    // 4) makes the full height, and progress 0.5 gives 0, back on the straight line.
    const float intoJump = std::fmod(static_cast<float>(m_jumps) * progress, 1.0f);
    return m_offset * progress + CCPoint(0, (1 - intoJump) * (intoJump * (m_height * 4)));
}

CCJumpTo* CCJumpTo::create(float duration, const CCPoint& position, float height, int jumps)
{
    return makeAutoreleased<CCJumpTo>(duration, position, height, static_cast<unsigned>(jumps));
}

CCJumpTo::CCJumpTo(float duration, const CCPoint& position, float height, unsigned jumps)
    : Copyable(duration, position, height, jumps)
    , m_destination(position)
{
}

void CCJumpTo::onStart(CCNode& target)
{
    PathAction::onStart(target);
    m_offset = m_destination - target.getPosition();
}

CCBezierBy* CCBezierBy::create(float duration, const ccBezierConfig& curve)
{
    return makeAutoreleased<CCBezierBy>(duration, curve);
}

CCBezierBy::CCBezierBy(float duration, const ccBezierConfig& curve)
    : Copyable(duration)
    , m_curve(curve)
{
}

CCActionInterval* CCBezierBy::reverse() const
{
    const auto& [end, control1, control2] = m_curve;
    // The way back starts at the old end, so the points are measured from there and the control
    // points change places. End (100, 0) with controls (20, 50) and (80, 50) becomes (-100, 0),
    // (-20, 50) and (-80, 50).
    return create(getDuration(), {-end, control2 - end, control1 - end});
}

CCPoint CCBezierBy::offsetAt(float t) const
{
    const auto& [end, control1, control2] = m_curve;
    const float rest = 1 - t;
    // The curve starts at the origin, so the term for its first point is zero and left out.
    return control1 * (3 * t * rest * rest) + control2 * (3 * t * t * rest) + end * (t * t * t);
}

CCBezierTo* CCBezierTo::create(float duration, const ccBezierConfig& curve)
{
    return makeAutoreleased<CCBezierTo>(duration, curve);
}

CCBezierTo::CCBezierTo(float duration, const ccBezierConfig& curve)
    : Copyable(duration, ccBezierConfig{})
    , m_absoluteCurve(curve)
{
}

void CCBezierTo::onStart(CCNode& target)
{
    PathAction::onStart(target);
    const CCPoint start = target.getPosition();
    const auto& [end, control1, control2] = m_absoluteCurve;
    m_curve = {end - start, control1 - start, control2 - start};
}

} // namespace curtain
