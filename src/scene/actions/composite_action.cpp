/*
 * Drives the parts of composite actions and keeps their nesting within limits. A wrapper raises
 * its start count and starts itself before its inner part, and stops in the opposite order. The
 * flags of ActionPart decide which updates and stops reach the action it holds.
 */
#include "scene/actions/composite_action.h"

#include <algorithm>
#include <stdexcept>

namespace curtain {

ActionPart::ActionPart(CCFiniteTimeAction& action)
    : m_action(&action)
    , m_instant(dynamic_cast<CCActionInstant*>(&action) != nullptr)
{
}

ActionPart::ActionPart(const ActionPart& other)
    : m_action(other.m_action)
    , m_instant(other.m_instant)
{
}

void ActionPart::start(CCNode* target)
{
    m_running = true;
    m_updated = false;
    m_action->startWithTarget(target);
}

void ActionPart::update(float progress)
{
    // The flag is set before the action runs, so an update that comes back from within it is
    // dropped as well. For an action that is not instant the flag stays false.
    if (m_instant && std::exchange(m_updated, true))
        return;
    m_action->update(progress);
}

void ActionPart::stop()
{
    // Cleared first, so that a nested stop finds nothing left to do.
    if (std::exchange(m_running, false))
        m_action->stop();
}

CompositeAction::CompositeAction(float duration, std::initializer_list<const CCAction*> parts)
    : CCActionInterval(duration)
{
    for (const CCAction* part : parts) {
        ++m_partCount;
        if (const auto* composite = dynamic_cast<const CompositeAction*>(part)) {
            m_depth = std::max(m_depth, composite->m_depth + 1);
            // Repeats count in full: a composite with one plain action twice has 2 parts, and one
            // that holds that composite twice has 2 * (1 + 2) = 6.
            m_partCount += composite->m_partCount;
        }
    }
    if (m_depth > kMaxDepth)
        throw std::length_error("the actions are nested too deeply.");
    if (m_partCount > kMaxParts)
        throw std::length_error("the action has too many parts.");
}

void CompositeAction::startWithTarget(CCNode* target)
{
    ++m_startCount;
    CCActionInterval::startWithTarget(target);
}

WrapperAction::WrapperAction(float duration, CCFiniteTimeAction& inner)
    : CompositeAction(duration, {&inner})
    , m_inner(inner)
{
}

void WrapperAction::startWithTarget(CCNode* target)
{
    CompositeAction::startWithTarget(target);
    m_inner.start(target);
}

void WrapperAction::setAmplitudeRate(float rate)
{
    if (auto* interval = dynamic_cast<CCActionInterval*>(m_inner.get()))
        interval->setAmplitudeRate(rate);
}

void WrapperAction::stop()
{
    m_inner.stop();
    CompositeAction::stop();
}

} // namespace curtain
