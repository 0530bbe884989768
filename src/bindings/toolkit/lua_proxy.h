#pragma once

#include "authoring/documents/owner_interfaces.h"
#include "bindings/toolkit/lua_event_handler.h"

namespace curtain {

/// Owns editor documents on behalf of a script: it collects their named nodes, passes all their selectors to one
/// function, and connects further functions to controls, keys and timelines. A document does not hold its owner, so the
/// script keeps the proxy alive for as long as it wants to hear of the selectors.
class LuaProxy : public CCLayer, public CCBSelectorResolver, public CCBMemberVariableAssigner {
public:
    static LuaProxy* create() { return createWith<LuaProxy>(&CCLayer::init); }

    /// The root node, with the animation manager as its user object; or null.
    CCNode* readCCBFromFile(const std::string& file);

    // Members

    CCDictionary* getMemberVariables() const { return m_members; }
    CCObject* getNode(const std::string& name) const { return m_members->objectForKey(name); }
    /// Empty for what is no member.
    std::string getMemberName(const CCObject* member) const;

    /// Lets go of the members and the handlers. What the handlers listen to holds them too, and still calls them.
    void releaseMembers();

    // Handlers. A null control or manager is ignored.

    /// One function has one handler, however many controls it serves.
    void handleControlEvent(CCControl* control, const ScriptHandler& function, CCControlEvent events);
    /// Lasts until removeKeypadHandler, even beyond the proxy.
    void handleKeypad(const ScriptHandler& function);
    void handleAnimationComplete(CCBAnimationManager* manager, const ScriptHandler& function);

    /// Also takes the handler off its controls.
    void removeHandler(LuaEventHandler* handler);
    // These two answer the first handler of the function, which lasts until the end of the frame; or null.
    LuaEventHandler* removeFunction(const ScriptHandler& function);
    LuaEventHandler* removeKeypadHandler(const ScriptHandler& function);

    // The handler of the documents' selectors

    LuaEventHandler* handleSelector(const ScriptHandler& function);
    LuaEventHandler* getSelectorHandler() const { return m_selectorHandler; }
    void setSelectorHandler(LuaEventHandler* handler) { m_selectorHandler = handler; }

    // What the reader asks of an owner

    bool assignMemberVariable(CCObject* target, const std::string& name, CCNode* node) override;
    SEL_MenuHandler resolveMenuItemSelector(CCObject* target, const std::string& name) override;
    SEL_CallFuncN resolveCallFuncSelector(CCObject*, const std::string&) override { return nullptr; }
    ControlAction resolveControlSelector(CCObject* target, const std::string& name) override;

private:
    enum class Role { Controls, Keypad, Timelines };

    struct Entry {
        Ref<LuaEventHandler> handler;
        Role role;
    };

    LuaEventHandler* addHandler(const ScriptHandler& function, Role role);
    LuaEventHandler* findHandler(const ScriptHandler& function, std::optional<Role> role = {}) const;

    void menuItemCallback(CCObject* sender);
    void controlCallback(CCObject* sender, CCControlEvent event);

    const Ref<CCDictionary> m_members = makeRef<CCDictionary>();
    std::vector<Entry> m_handlers;
    Ref<LuaEventHandler> m_selectorHandler;
};

} // namespace curtain
