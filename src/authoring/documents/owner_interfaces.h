#pragma once

// What the owner of a document, or one of its nodes, may implement in order to be connected to the document.
// A script-controlled document asks only the listener; see ScriptConnections.

#include "scene/menus/menu_item.h"
#include "ui/controls/control.h"

namespace curtain {

class CCDictionary;
class CCNodeLoader;

/// What a callback keyframe calls on its target. It is given the document's root node.
using SEL_CallFuncN = void (CCObject::*)(CCNode* node);

/// Is handed the nodes that have a member name. Each operation answers whether it has dealt with the call.
class CCBMemberVariableAssigner {
public:
    virtual ~CCBMemberVariableAssigner() = default;

    virtual bool assignMemberVariable(CCObject* target, const std::string& name, CCNode* node) = 0;

    /// The texts among a node's custom properties, as CCString. The name is the node's member name and "_props".
    virtual bool assignCustomProperties(CCObject* /*target*/, const std::string& /*name*/, CCDictionary* /*texts*/)
    {
        return false;
    }
};

/// Turns selector names into member functions of the target, or null. What calls them does not hold the target.
class CCBSelectorResolver {
public:
    virtual ~CCBSelectorResolver() = default;

    virtual SEL_MenuHandler resolveMenuItemSelector(CCObject* target, const std::string& name) = 0;
    virtual SEL_CallFuncN resolveCallFuncSelector(CCObject* target, const std::string& name) = 0;
    virtual ControlAction resolveControlSelector(CCObject* target, const std::string& name) = 0;
};

class CCNodeLoaderListener {
public:
    virtual ~CCNodeLoaderListener() = default;

    /// The node has its properties and its children, but no parent yet.
    virtual void nodeLoaded(CCNode* node, CCNodeLoader* loader) = 0;
};

} // namespace curtain
