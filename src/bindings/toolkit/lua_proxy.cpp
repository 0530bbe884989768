/*
 * Connects a loaded document to scripts: it is the owner given to the reader, collects named nodes
 * in m_members and wraps script functions in LuaEventHandler objects. Handlers added for controls,
 * the keypad and timelines are listed in m_handlers with their role, so that they can be found
 * again by function. The selectors of a document are served apart from these, by the single
 * m_selectorHandler.
 */
#include "bindings/toolkit/lua_proxy.h"

#include "authoring/documents/node_loader_library.h"
#include "authoring/documents/reader.h"
#include "base/log.h"
#include "stage/director.h"

namespace curtain {

namespace {

CCKeypadDispatcher& keypad()
{
    return *CCDirector::sharedDirector()->getKeypadDispatcher();
}

} // namespace

CCNode* LuaProxy::readCCBFromFile(const std::string& file)
{
    const auto reader = makeRef<CCBReader>(CCNodeLoaderLibrary::sharedLibrary());
    CCNode* root = reader->load(file, this);
    // The reader goes away on return, so the root keeps the animation manager as its user object,
    // where callers can still find it. A failed load returns null.
    if (root)
        root->setUserObject(reader->getAnimationManager());
    return root;
}

// Members

bool LuaProxy::assignMemberVariable(CCObject*, const std::string& name, CCNode* node)
{
    // Nothing is stored without a name or a node, yet the answer is true, as it is for a node that
    // was stored.
    if (name.empty() || !node) {
        CCEngineLog("LuaProxy.onAssignCCBMemberVariable() node ({}:{}) didn't saved.\n", name,
                    static_cast<const void*>(node));
        return true;
    }
    // A name already in use is only logged, and the new node is still stored under it.
    if (getNode(name))
        CCEngineLog("LuaProxy.onAssignCCBMemberVariable() node name {} was exists.\n", name);
    m_members->setObject(node, name);
    return true;
}

std::string LuaProxy::getMemberName(const CCObject* member) const
{
    // Searches by pointer through all the entries. An object stored under two names gives the one
    // that comes first, and an unknown object gives an empty string.
    for (const CCDictElement& entry : *m_members) {
        if (entry.getObject() == member)
            return entry.getStrKey();
    }
    return "";
}

void LuaProxy::releaseMembers()
{
    m_members->removeAllObjects();
    // Only drops the proxy's own references. Controls that hold a handler still call it, but
    // findHandler no longer knows it.
    m_handlers.clear();
}

// Handlers

LuaEventHandler* LuaProxy::addHandler(const ScriptHandler& function, Role role)
{
    return m_handlers.emplace_back(Entry{LuaEventHandler::create(function), role}).handler;
}

LuaEventHandler* LuaProxy::findHandler(const ScriptHandler& function, std::optional<Role> role) const
{
    // Without a role any entry matches, and the first one added wins.
    for (const Entry& entry : m_handlers) {
        if ((!role || entry.role == role) && entry.handler->calls(function))
            return entry.handler;
    }
    return nullptr;
}

void LuaProxy::handleControlEvent(CCControl* control, const ScriptHandler& function, CCControlEvent events)
{
    if (!control)
        return;
    // One handler serves every control that uses the same function, so removing the function
    // detaches it from all of them. Keypad and timeline handlers are created anew each time.
    LuaEventHandler* known = findHandler(function, Role::Controls);
    (known ? known : addHandler(function, Role::Controls))->listenTo(*control, events);
}

void LuaProxy::handleKeypad(const ScriptHandler& function)
{
    keypad().addDelegate(addHandler(function, Role::Keypad));
}

void LuaProxy::handleAnimationComplete(CCBAnimationManager* manager, const ScriptHandler& function)
{
    if (manager)
        addHandler(function, Role::Timelines)->listenTo(*manager);
}

void LuaProxy::removeHandler(LuaEventHandler* handler)
{
    if (!handler)
        return;
    // Erasing the entry may drop the last reference. Autorelease keeps the handler valid for
    // leaveControls and for the callers that return the pointer.
    Ref(handler).autorelease();
    if (std::erase_if(m_handlers, [&](const Entry& entry) { return entry.handler == handler; }) > 0)
        handler->leaveControls();
}

LuaEventHandler* LuaProxy::removeFunction(const ScriptHandler& function)
{
    // No role is given, so this may find a keypad or timeline handler too. Only controls are
    // detached; the keypad has its own removal below.
    LuaEventHandler* handler = findHandler(function);
    removeHandler(handler);
    return handler;
}

LuaEventHandler* LuaProxy::removeKeypadHandler(const ScriptHandler& function)
{
    LuaEventHandler* handler = findHandler(function, Role::Keypad);
    removeHandler(handler);
    keypad().removeDelegate(handler);
    return handler;
}

// Selectors

LuaEventHandler* LuaProxy::handleSelector(const ScriptHandler& function)
{
    // An empty function clears the handler, after which the callbacks below do nothing.
    setSelectorHandler(function ? LuaEventHandler::create(function) : nullptr);
    return m_selectorHandler;
}

SEL_MenuHandler LuaProxy::resolveMenuItemSelector(CCObject*, const std::string&)
{
    // Every selector name resolves to the same callback, so one script function serves all the
    // menu items of the document and tells them apart by sender.
    return static_cast<SEL_MenuHandler>(&LuaProxy::menuItemCallback);
}

ControlAction LuaProxy::resolveControlSelector(CCObject*, const std::string&)
{
    return controlAction(&LuaProxy::controlCallback);
}

void LuaProxy::menuItemCallback(CCObject* sender)
{
    // The local reference keeps the handler alive if the script replaces it through handleSelector
    // during the call.
    if (const Ref<LuaEventHandler> handler = m_selectorHandler)
        handler->menuCallback(sender);
}

void LuaProxy::controlCallback(CCObject* sender, CCControlEvent event)
{
    if (const Ref<LuaEventHandler> handler = m_selectorHandler)
        handler->controlAction(sender, event);
}

} // namespace curtain
