/*
 * Carries an action through its run: a start records the node, steps turn seconds into progress,
 * and the hooks are called with the node held while it lives.
 */
#include "stage/action.h"

#include "stage/node.h"

#include <algorithm>
#include <cfloat>

namespace curtain {

CCAction::CCAction(const CCAction& other)
    : CCObject(other)
    , m_tag(other.m_tag)
{
}

void CCAction::startWithTarget(CCNode* target)
{
    m_startNode = target;
    m_started = true;
    if (const Ref<CCNode> held = target)
        onStart(*held);
}

void CCAction::update(float progress)
{
    if (const Ref<CCNode> target = getTarget())
        apply(*target, progress);
}

void CCAction::stop()
{
    // Fetched before the flag is cleared, since `getTarget` answers null from then on.
    const Ref<CCNode> target = getTarget();
    m_started = false;
    if (target)
        onStop(*target);
}

CCActionInterval::CCActionInterval(const CCActionInterval& other)
    : CCFiniteTimeAction(other)
{
    initWithTime(other.m_duration);
}

bool CCActionInterval::initWithTime(float duration)
{
    m_duration = duration > 0 ? duration : FLT_EPSILON;
    m_elapsed = 0;
    m_firstTick = true;
    return true;
}

void CCActionInterval::startWithTarget(CCNode* target)
{
    m_elapsed = 0;
    m_firstTick = true;
    CCFiniteTimeAction::startWithTarget(target);
}

void CCActionInterval::step(float delta)
{
    // The first step's delta is dropped: with a duration of 1, three steps of 0.5 apply 0, 0.5 and
    // 1.
    m_elapsed = std::exchange(m_firstTick, false) ? 0 : m_elapsed + delta;
    update(clampf(m_elapsed / std::max(m_duration, FLT_EPSILON), 0, 1));
}

CCFiniteTimeAction* CCActionInstant::reverse() const
{
    return copyOf(this).autorelease();
}

} // namespace curtain
