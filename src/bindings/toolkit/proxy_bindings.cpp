#include "authoring/documents/file.h"
#include "base/boxed.h"
#include "bindings/toolkit/lua_proxy.h"
#include "bindings/toolkit/ui_util.h"
#include "scene/labels/label_bm_font.h"
#include "scene/labels/label_ttf.h"
#include "scene/menus/menu.h"
#include "scene/menus/menu_item_sprite.h"
#include "scene/particles/particle_system_quad.h"
#include "script/binder/module.h"
#include "stage/layer_gradient.h"
#include "ui/controls/control_button.h"
#include "ui/controls/scale9_sprite.h"

#include <algorithm>

namespace curtain {

namespace {

using T = LuaProxy;
using Text = const std::string&;

/// Nil for an object that is no Class.
template <class Class, class Shown = Class>
void pushAs(lua_State* L, CCObject* object)
{
    push(L, static_cast<Shown*>(dynamic_cast<Class*>(object)));
}

struct Cast {
    std::string_view typeName;
    void (*push)(lua_State*, CCObject*);
};

constexpr Cast kCasts[] = {
    {"CCSprite", pushAs<CCSprite>},
    {"CCControlButton", pushAs<CCControlButton>},
    {"CCLayer", pushAs<CCLayer>},
    {"CCLayerColor", pushAs<CCLayerColor>},
    {"CCLayerGradient", pushAs<CCLayerGradient>},
    {"CCScrollView", pushAs<CCScrollView>},
    {"CCScale9Sprite", pushAs<CCScale9Sprite>},
    {"CCLabelTTF", pushAs<CCLabelTTF>},
    {"CCLabelBMFont", pushAs<CCLabelBMFont>},
    {"CCMenu", pushAs<CCMenu>},
    {"CCMenuItemImage", pushAs<CCMenuItemImage>},
    {"CCString", pushAs<CCString>},
    {"CCParticleSystemQuad", pushAs<CCParticleSystemQuad>},
    {"CCBFile", pushAs<CCBFile, CCNode>},
    {"CCBAnimationManager", pushAs<CCBAnimationManager>},
};

/// An unknown name means CCNode.
LuaResults nodeToType(T&, lua_State* L, CCObject* object, Text typeName)
{
    const Cast* found = std::ranges::find(kCasts, typeName, &Cast::typeName);
    (found == std::end(kCasts) ? pushAs<CCNode> : found->push)(L, object);
    return {1};
}

LuaResults getNodeWithType(T& self, lua_State* L, Text name, Text typeName)
{
    return nodeToType(self, L, self.getNode(name), typeName);
}

/// Scripts may put any object among the members.
LuaResults getNode(T& self, lua_State* L, Text name)
{
    CCObject* member = self.getNode(name);
    (dynamic_cast<CCNode*>(member) ? pushAs<CCNode> : pushAs<CCObject>)(L, member);
    return {1};
}

void handleControlEvent(T& self, CCControl* control, ScriptHandler function, CCControlEvent events)
{
    self.handleControlEvent(control, function, events == 0 ? CCControlEventTouchUpInside : events);
}

/// The item keeps the function, so this works without a proxy too.
constexpr auto handleMenuEvent = [](T* self, CCObject* object, ScriptHandler function) {
    if (auto* item = dynamic_cast<CCMenuItem*>(object))
        item->registerScriptTapHandler(std::move(function));
    return self;
};

} // namespace

void bindLuaProxy(Module& lua)
{
    lua.type<T, CCLayer>("LuaProxy")
        .relaxed()
        .freeFunction("create", [] { return T::create(); })
        .method<&T::readCCBFromFile>("readCCBFromFile", nullable<1>)
        .method<&T::releaseMembers>("releaseMembers", chained)
        .method<&T::getMemberName>("getMemberName", nullable<1>)
        .method<&T::getMemberVariables>("getMemberVariables")
        .method<&getNode>("getNode", nullable<1>)
        .method<&nodeToType>("nodeToType", nullable<1, 2>, noSurplus)
        .method<&getNodeWithType>("getNodeWithType", nullable<1, 2>, noSurplus)
        .method<&handleControlEvent>("handleButtonEvent", nullable<1>, defaults(0), chained)
        .method<&handleControlEvent>("handleControlEvent", nullable<1>, defaults(0), chained,
                                     reported("LuaProxy.handleButtonEvent"))
        .method<&T::handleKeypad>("handleKeypad", chained)
        .lenientMethod("handleMenuEvent", handleMenuEvent, nullable<2>)
        // Scripts spell it so.
        .method<&T::handleAnimationComplete>("handleAnimationComplate", nullable<1>, chained)
        .method<&T::handleSelector>("handleSelector", chained)
        .method<&T::removeHandler>("removeHandler", nullable<1>, chained)
        .method<&T::removeFunction>("removeFunction", chained)
        .method<&T::removeKeypadHandler>("removeKeypadHandler", chained)
        .method<&T::getSelectorHandler>("getSelectorHandler")
        .method<&T::setSelectorHandler>("setSelectorHandler", nullable<1>, chained)
        .freeFunction(
            "deliverChildren", [](LuaAny, CCNode* from, CCNode* to) { UIUtil::deliverChildren(from, to); },
            nullable<2, 3>);
}

} // namespace curtain
