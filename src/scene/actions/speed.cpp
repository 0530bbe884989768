/*
 * Passes start and stop on to an inner interval action, which keeps the time and decides when the
 * whole is done; steps reach it scaled.
 */
#include "scene/actions/speed.h"

#include "scene/actions/composite_action.h"

namespace curtain {

CCSpeed* CCSpeed::create(CCActionInterval* action, float speed)
{
    return wrapAction<CCSpeed>(action, speed);
}

CCSpeed::CCSpeed(CCActionInterval& action, float speed)
    : m_inner(&action)
    , m_speed(speed)
{
}

void CCSpeed::startWithTarget(CCNode* target)
{
    CCAction::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void CCSpeed::stop()
{
    m_inner->stop();
    CCAction::stop();
}

} // namespace curtain
