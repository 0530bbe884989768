#pragma once

#include "base/script_engine.h"
#include "stage/node.h"

#include <map>
#include <vector>

namespace curtain {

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

/// One native listener to one event. It does not keep its target alive, unless that is also `held`.
struct CCInvocation {
    Weak<CCObject> target;
    ControlAction action;
    CCControlEvent controlEvent;
    Ref<CCObject> held = nullptr;

    void invoke(CCObject* sender) const;
    /// A null target or action matches any.
    bool matches(const CCObject* otherTarget, ControlAction otherAction) const
    {
        return (!otherTarget || target == otherTarget) && (!otherAction || action == otherAction);
    }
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
    /// A copy, in the order in which they were added.
    std::vector<CCInvocation> invocationsForControlEvent(CCControlEvent event) const;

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

    bool m_selected = false;
    bool m_highlighted = false;
    std::vector<CCInvocation> m_invocations;
    std::map<CCControlEvent, ScriptHandler> m_scriptHandlers;
};

} // namespace curtain
