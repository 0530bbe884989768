/*
 * Keeps a control's state and passes its events on to listeners. Native listeners are stored by
 * single value in `m_dispatchTable`, script handlers by whole mask in `m_scriptHandlers`. A mask
 * that is sent is split into its events, and `deliver` serves them one after the other. The state
 * setters end in `relayout`, through which a subclass follows the change.
 */
#include "ui/controls/control.h"

#include "base/array.h"

#include <vector>

namespace curtain {

namespace {

template <class Call>
void forEachEvent(CCControlEvent events, Call call)
{
    // Bits beyond ValueChanged are ignored. The mask 33 calls first with 1, TouchDown, and then
    // with 32, TouchUpInside.
    for (CCControlEvent event = CCControlEventTouchDown; event <= CCControlEventValueChanged; event <<= 1) {
        if (events & event)
            call(event);
    }
}

} // namespace

CCInvocation* CCInvocation::create(CCObject* target, ControlAction action, CCControlEvent event)
{
    return makeAutoreleased<CCInvocation>(target, action, event);
}

void CCInvocation::invoke(CCObject* sender) const
{
    // The strong reference keeps the listener alive until its action returns, even if the action
    // gives up its last owner.
    if (const Ref<CCObject> listener = m_target.get(); listener && m_action)
        (listener.get()->*m_action)(sender, m_controlEvent);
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
    // This replaces whatever state there was, Highlighted included, while the selected and
    // highlighted flags stay as they are.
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
    // A listener may release the control, and later events of the mask still need it.
    const Ref<CCControl> self = this;
    forEachEvent(events, [&](CCControlEvent event) { deliver(event, events); });
}

void CCControl::deliver(CCControlEvent event, CCControlEvent sentMask)
{
    // A listener may change the list.
    const CCArray* list = invocationsForControlEvent(event);
    // With the copy, a listener removed by an earlier one is still called this time, and one that
    // is added waits for the next sending.
    const std::vector<Ref<CCObject>> listeners(list->begin(), list->end());
    for (CCObject* listener : listeners) {
        if (const auto* invocation = dynamic_cast<CCInvocation*>(listener))
            invocation->invoke(this);
    }
    // The key is the mask as sent, yet this runs once per event: sending 33 runs the handler of 33
    // twice, and that of 1 not at all.
    const auto found = m_scriptHandlers.find(sentMask);
    if (found != m_scriptHandlers.end() && scriptEngine())
        scriptEngine()->executeEvent(found->second.id(), "", this);
}

void CCControl::add(CCInvocation* invocation)
{
    invocationsForControlEvent(invocation->getControlEvent())->addObject(invocation);
}

void CCControl::addTargetForControlEvents(CCObject* target, ControlAction action, CCControlEvent events)
{
    forEachEvent(events, [&](CCControlEvent event) { addTargetForControlEvent(target, action, event); });
}

void CCControl::addHeldTargetForControlEvents(CCObject* target, ControlAction action, CCControlEvent events)
{
    // Each event gets an invocation of its own, so the target is held until the last of them is
    // removed.
    forEachEvent(events, [&](CCControlEvent event) { add(makeRef<CCInvocation>(target, action, event, true)); });
}

void CCControl::removeTargetForControlEvents(CCObject* target, ControlAction action, CCControlEvent events)
{
    forEachEvent(events, [&](CCControlEvent event) { removeTargetForControlEvent(target, action, event); });
}

void CCControl::addTargetForControlEvent(CCObject* target, ControlAction action, CCControlEvent event)
{
    add(CCInvocation::create(target, action, event));
}

void CCControl::removeTargetForControlEvent(CCObject* target, ControlAction action, CCControlEvent event)
{
    const Ref<CCArray> list = invocationsForControlEvent(event);
    // Released last: a target that the invocations held may come back to this control as it goes.
    std::vector<Ref<CCObject>> removed;
    // Backwards, so that a removal doesn't shift the entries still to be visited.
    for (unsigned index = list->count(); index-- > 0;) {
        const auto* invocation = list->get<CCInvocation>(index);
        if (invocation && invocation->matches(target, action)) {
            removed.emplace_back(list->objectAtIndex(index));
            list->removeObjectAtIndex(index);
        }
    }
}

CCArray* CCControl::invocationsForControlEvent(CCControlEvent event)
{
    Ref<CCArray>& list = m_dispatchTable[event];
    if (!list)
        list = makeRef<CCArray>();
    return list;
}

void CCControl::addHandleOfControlEvent(ScriptHandler handler, CCControlEvent events)
{
    m_scriptHandlers[events] = std::move(handler);
}

bool CCControl::isTouchInBox(CCTouch* touch, const CCRect& box) const
{
    // Without a parent there is no space to compare in, and the touch counts as outside.
    return touch && getParent() && box.containsPoint(getParent()->convertTouchToNodeSpace(touch));
}

bool CCControl::hasVisibleParents() const
{
    // Starts above the control, whose own visibility `acceptsTouch` looks at.
    for (const CCNode* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->isVisible())
            return false;
    }
    return true;
}

} // namespace curtain
