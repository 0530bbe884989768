/*
 * Moves a progress timer's percentage in a straight line from a start value to an end value while
 * an interval action runs. Both actions end in the same helper; one reads its start from the
 * target when it starts, the other is given both ends.
 */
#include "scene/drawing/progress_actions.h"

#include "scene/drawing/progress_timer.h"

namespace curtain {

namespace {

void showProgress(CCNode& target, float from, float to, float progress)
{
    // From 20 to 80, a progress of 0.5 sets 50.
    if (auto* timer = dynamic_cast<CCProgressTimer*>(&target))
        timer->setPercentage(from + (to - from) * progress);
}

} // namespace

CCProgressTo* CCProgressTo::create(float duration, float percentage)
{
    return makeAutoreleased<CCProgressTo>(duration, percentage);
}

CCProgressTo::CCProgressTo(float duration, float percentage)
    : Copyable(duration)
    , m_to(percentage)
{
}

void CCProgressTo::onStart(CCNode& target)
{
    const auto* timer = dynamic_cast<CCProgressTimer*>(&target);
    // Going to 40, a timer at 25 climbs from 25, and one at 100 climbs from 0.
    m_from = timer && timer->getPercentage() != 100 ? timer->getPercentage() : 0;
}

void CCProgressTo::apply(CCNode& target, float progress)
{
    showProgress(target, m_from, m_to, progress);
}

CCProgressFromTo* CCProgressFromTo::create(float duration, float from, float to)
{
    return makeAutoreleased<CCProgressFromTo>(duration, from, to);
}

CCProgressFromTo::CCProgressFromTo(float duration, float from, float to)
    : Copyable(duration)
    , m_from(from)
    , m_to(to)
{
}

void CCProgressFromTo::apply(CCNode& target, float progress)
{
    showProgress(target, m_from, m_to, progress);
}

} // namespace curtain
