#include "ui/controls/control.h"

#include <algorithm>
#include <iterator>

namespace curtain {

namespace {

template <class Call>
void forEachEvent(CCControlEvent events, Call call)
{
    for (CCControlEvent event = CCControlEventTouchDown; event <= CCControlEventValueChanged; event <<= 1) {
        if (events & event)
            call(event);
    }
}

} // namespace

void CCInvocation::invoke(CCObject* sender) const
{
    if (const Ref<CCObject> listener = target.get(); listener && action)
        (listener.get()->*action)(sender, controlEvent);
}

bool CCControl::init()
{
    if (!CCNode::init())
        return false;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setEnabled(true);
    setSelected(false);
    setHighlighted(false);
    return true;
}

void CCControl::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_state = enabled ? CCControlStateNormal : CCControlStateDisabled;
    relayout();
}

void CCControl::setSelected(bool selected)
{
    m_selected = selected;
    relayout();
}

void CCControl::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    relayout();
}

void CCControl::sendActionsForControlEvents(CCControlEvent events)
{
    const Ref<CCControl> self = this;
    forEachEvent(events, [&](CCControlEvent event) { deliver(event, events); });
}

void CCControl::deliver(CCControlEvent event, CCControlEvent sentMask)
{
    for (const CCInvocation& invocation : std::vector(m_invocations)) {
        if (invocation.controlEvent == event)
            invocation.invoke(this);
    }
    const auto found = m_scriptHandlers.find(sentMask);
    if (found != m_scriptHandlers.end() && scriptEngine())
        scriptEngine()->executeEvent(found->second.id(), "", this);
}

void CCControl::addTargetForControlEvents(CCObject* target, ControlAction action, CCControlEvent events)
{
    forEachEvent(events, [&](CCControlEvent event) { m_invocations.push_back({target, action, event}); });
}

void CCControl::addHeldTargetForControlEvents(CCObject* target, ControlAction action, CCControlEvent events)
{
    forEachEvent(events, [&](CCControlEvent event) { m_invocations.push_back({target, action, event, target}); });
}

void CCControl::removeTargetForControlEvents(CCObject* target, ControlAction action, CCControlEvent events)
{
    std::erase_if(m_invocations, [&](const CCInvocation& invocation) {
        return (invocation.controlEvent & events) && invocation.matches(target, action);
    });
}

void CCControl::addTargetForControlEvent(CCObject* target, ControlAction action, CCControlEvent event)
{
    m_invocations.push_back({target, action, event});
}

void CCControl::removeTargetForControlEvent(CCObject* target, ControlAction action, CCControlEvent event)
{
    std::erase_if(m_invocations, [&](const CCInvocation& invocation) {
        return invocation.controlEvent == event && invocation.matches(target, action);
    });
}

std::vector<CCInvocation> CCControl::invocationsForControlEvent(CCControlEvent event) const
{
    std::vector<CCInvocation> found;
    std::ranges::copy_if(m_invocations, std::back_inserter(found),
                         [&](const CCInvocation& invocation) { return invocation.controlEvent == event; });
    return found;
}

void CCControl::addHandleOfControlEvent(ScriptHandler handler, CCControlEvent events)
{
    m_scriptHandlers[events] = std::move(handler);
}

bool CCControl::isTouchInBox(CCTouch* touch, const CCRect& box) const
{
    return touch && getParent() && box.containsPoint(getParent()->convertTouchToNodeSpace(touch));
}

bool CCControl::hasVisibleParents() const
{
    for (const CCNode* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->isVisible())
            return false;
    }
    return true;
}

} // namespace curtain
