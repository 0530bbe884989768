#pragma once

#include "stage/node.h"

namespace curtain {

/// A member function of a menu item's target. It is given the item.
using SEL_MenuHandler = void (CCObject::*)(CCObject* item);

/// What a menu offers: a node that is selected while a finger is on it, and activated when the finger lifts there.
class CCMenuItem : public CCNode {
public:
    static CCMenuItem* create();

    CCMenuItem();

    /// The content in the parent's space, regardless of scale and rotation.
    CCRect rect() const;

    /// If the item is enabled, calls its native handler, its tap handler and then its MENU_ITEM_CLICKED_EVENT
    /// listeners.
    virtual void activate();
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    virtual bool isSelected() const { return m_selected; }

    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    virtual bool isEnabled() const { return m_enabled; }

    /// The item does not hold the target, and calls nothing once that is gone.
    void setMenuHandler(CCObject* target, SEL_MenuHandler handler);

    /// One more script function to call on activation. Like the listeners, it is given the tag and the item.
    virtual void registerScriptTapHandler(ScriptHandler handler) { m_scriptTapHandler = std::move(handler); }
    virtual void unregisterScriptTapHandler() { m_scriptTapHandler = {}; }

protected:
    /// The tag of the action that zooms a label item.
    static constexpr int kZoomActionTag = static_cast<int>(0xC0C05002);

    /// For the items that are shown by their children.
    void cascadeColorAndOpacity();

    /// Makes the node, which may be null, the child that fills the role. False when nothing changed: the node fills the
    /// role already, or cannot become a child. The caller holds the item, since listeners may run.
    bool replacePart(Weak<CCNode>& role, CCNode* node, int tag);

private:
    bool m_selected = false;
    bool m_enabled = true;
    Weak<CCObject> m_target;
    SEL_MenuHandler m_handler = nullptr;
    ScriptHandler m_scriptTapHandler;
};

} // namespace curtain
