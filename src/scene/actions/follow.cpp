/*
 * Moves the target opposite to the followed node on each step. The constructor reads the window
 * size once and turns the world into a range of target positions, to which `step` clamps while the
 * boundary is set. No duration is involved: `isDone` asks only whether the followed node is
 * running.
 */
#include "scene/actions/follow.h"

#include "stage/director.h"
#include "stage/node.h"

namespace curtain {

namespace {

/// A world that is smaller than the screen along an axis is centred there.
void collapseIfCrossed(float& lowest, float& highest)
{
    if (highest < lowest)
        lowest = highest = (lowest + highest) / 2;
}

} // namespace

CCFollow* CCFollow::create(CCNode* followed, const CCRect& world)
{
    return followed ? makeAutoreleased<CCFollow>(*followed, world) : nullptr;
}

CCFollow::CCFollow(CCNode& followed, const CCRect& world)
    : m_followed(&followed)
    , m_boundarySet(!world.equals(CCRectZero))
{
    const CCPoint screen(CCDirector::sharedDirector()->getWinSize());
    m_screenCenter = screen * 0.5f;
    if (!m_boundarySet)
        return;
    // A screen 480 wide and a world from 0 to 1000 give -520 to 0. A world from 0 to 300 gives 180
    // and 0, which cross and collapse to 90.
    m_lowest = screen - CCPoint(world.getMaxX(), world.getMaxY());
    m_highest = -world.origin;
    collapseIfCrossed(m_lowest.x, m_highest.x);
    collapseIfCrossed(m_lowest.y, m_highest.y);
    m_worldFitsScreen = m_lowest == m_highest;
}

void CCFollow::step(float /*delta*/)
{
    const Ref<CCNode> target = getTarget();
    if (!target || (m_boundarySet && m_worldFitsScreen))
        return;
    const CCPoint position = m_screenCenter - m_followed->getPosition();
    target->setPosition(m_boundarySet ? ccpClamp(position, m_lowest, m_highest) : position);
}

bool CCFollow::isDone() const
{
    return !m_followed->isRunning();
}

} // namespace curtain
