#pragma once

#include "base/script_engine.h"
#include "stage/node.h"

#include <map>

namespace curtain {

class CCArray;

/// One event, or a mask of several.
using CCControlEvent = unsigned;
inline constexpr CCControlEvent CCControlEventTouchDown = 1 << 0;
inline constexpr CCControlEvent CCControlEventTouchDragInside = 1 << 1;
inline constexpr CCControlEvent CCControlEventTouchDragOutside = 1 << 2;
inline constexpr CCControlEvent CCControlEventTouchDragEnter = 1 << 3;
inline constexpr CCControlEvent CCControlEventTouchDragExit = 1 << 4;
inline constexpr CCControlEvent CCControlEventTouchUpInside = 1 << 5;
inline constexpr CCControlEvent CCControlEventTouchUpOutside = 1 << 6;
inline constexpr CCControlEvent CCControlEventTouchCancel = 1 << 7;
inline constexpr CCControlEvent CCControlEventValueChanged = 1 << 8;

/// A control is in one state at a time. No control enters Selected by itself.
using CCControlState = unsigned;
inline constexpr CCControlState CCControlStateNormal = 1 << 0;
inline constexpr CCControlState CCControlStateHighlighted = 1 << 1;
inline constexpr CCControlState CCControlStateDisabled = 1 << 2;
inline constexpr CCControlState CCControlStateSelected = 1 << 3;

/// The member function that a control calls on a native listener.
using ControlAction = void (CCObject::*)(CCObject* sender, CCControlEvent event);

/// Makes one out of a member function of any class of engine object: `controlAction(&CCEditBox::onTap)`.
template <class Target>
ControlAction controlAction(void (Target::*function)(CCObject*, CCControlEvent))
{
    return static_cast<ControlAction>(function);
}

/// One native listener to one event. It watches its target, and holds it only when made to.
class CCInvocation : public CCObject {
public:
    /// A target that exists only to listen is `held` by the invocation.
    CCInvocation(CCObject* target, ControlAction action, CCControlEvent event, bool held = false)
        : m_target(target)
        , m_action(action)
        , m_controlEvent(event)
        , m_held(held ? target : nullptr)
    {
    }

    /// Never null.
    static CCInvocation* create(CCObject* target, ControlAction action, CCControlEvent event);

    ControlAction getAction() const { return m_action; }
    /// Null once the target is gone.
    CCObject* getTarget() const { return m_target; }
    CCControlEvent getControlEvent() const { return m_controlEvent; }

    /// Does nothing without a target or an action.
    void invoke(CCObject* sender) const;
    /// A null target or action matches any.
    bool matches(const CCObject* target, ControlAction action) const
    {
        return (!target || m_target == target) && (!action || m_action == action);
    }

private:
    Weak<CCObject> m_target;
    ControlAction m_action;
    CCControlEvent m_controlEvent;
    Ref<CCObject> m_held;
};

/// The base of buttons, sliders and the like: a node with a state, which tells listeners what the user does to it.
/// Its colour and opacity reach its children.
class CCControl : public CCNode {
public:
    bool init() override;

    CCControlState getState() const { return m_state; }

    /// Also sets the state, to Normal or Disabled.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

    /// Brings the parts in line with the state. `init` reaches this before a subclass has its parts.
    virtual void relayout() {}

    /// For each event of the mask, lowest first: its native listeners, then the script handler of the whole mask.
    /// The listeners may do anything, so a caller that goes on afterwards holds the control.
    void sendActionsForControlEvents(CCControlEvent events);

    void addTargetForControlEvents(CCObject* target, ControlAction action, CCControlEvent events);
    /// For a target that exists only to listen: the control keeps it alive.
    void addHeldTargetForControlEvents(CCObject* target, ControlAction action, CCControlEvent events);
    /// A null target or action matches any.
    void removeTargetForControlEvents(CCObject* target, ControlAction action, CCControlEvent events);

    // For exactly the value given, which is delivered only when it is one event.
    void addTargetForControlEvent(CCObject* target, ControlAction action, CCControlEvent event);
    void removeTargetForControlEvent(CCObject* target, ControlAction action, CCControlEvent event);
    /// The control's own list of the value's invocations, in the order in which they were added. A list that is
    /// asked for is kept, empty or not.
    CCArray* invocationsForControlEvent(CCControlEvent event);

    /// A mask has one handler, which runs only when exactly that mask is sent. Scripts rely on this.
    void addHandleOfControlEvent(ScriptHandler handler, CCControlEvent events);
    void removeHandleOfControlEvent(CCControlEvent events) { m_scriptHandlers.erase(events); }

    /// In the control's own space.
    virtual CCPoint getTouchLocation(CCTouch* touch) { return convertTouchToNodeSpace(touch); }
    virtual bool isTouchInside(CCTouch* touch) { return isTouchInBox(touch, boundingBox()); }
    bool hasVisibleParents() const;

protected:
    /// Whether a gesture may begin with this touch.
    bool acceptsTouch(CCTouch* touch) { return m_enabled && isVisible() && isTouchInside(touch); }
    /// The box is in the parent's space.
    bool isTouchInBox(CCTouch* touch, const CCRect& box) const;

    CCControlState m_state = CCControlStateNormal;
    bool m_enabled = false;

private:
    void deliver(CCControlEvent event, CCControlEvent sentMask);
    void add(CCInvocation* invocation);

    bool m_selected = false;
    bool m_highlighted = false;
    std::map<CCControlEvent, Ref<CCArray>> m_dispatchTable;
    std::map<CCControlEvent, ScriptHandler> m_scriptHandlers;
};

} // namespace curtain
