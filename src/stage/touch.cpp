/*
 * Records a finger's points in view coordinates and converts them through the director on demand.
 */
#include "stage/touch.h"

#include "stage/director.h"

namespace curtain {

void CCTouch::setTouchInfo(int id, float x, float y)
{
    m_id = id;
    // Moving from (5, 5) to (8, 5) makes (5, 5) the previous point.
    m_previousPoint = std::exchange(m_point, {x, y});
    if (!std::exchange(m_startPointCaptured, true))
        m_startPoint = m_point;
}

CCPoint CCTouch::glLocation() const
{
    return CCDirector::sharedDirector()->convertToGL(m_point);
}

CCPoint CCTouch::previousGLLocation() const
{
    return CCDirector::sharedDirector()->convertToGL(m_previousPoint);
}

} // namespace curtain
