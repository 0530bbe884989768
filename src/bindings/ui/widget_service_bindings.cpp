// What goes with the widgets: layout parameters, the touch group, the searches and the reader.

#include "bindings/shared_instance.h"
#include "bindings/ui/widget_binding_tools.h"
#include "ui/widgets/gui_reader.h"
#include "ui/widgets/touch_group.h"
#include "ui/widgets/ui_helper.h"

namespace curtain {

namespace {

using namespace ui;

// setMargin and getMargin both walk this one table, so a side is read and written under the same
// name. The pointers to members let their loops reach each field without a branch for each side.
constexpr std::pair<const char*, float Margin::*> kMarginSides[] = {
    {"left", &Margin::left},
    {"top", &Margin::top},
    {"right", &Margin::right},
    {"bottom", &Margin::bottom},
};

// Replaces all four sides at once. A side that the table lacks comes back as nil, which
// lua_tonumber turns into 0, so {left = 5} gives 5, 0, 0, 0 and does not keep the old top, right
// and bottom. To change one side, a script has to start from the table of getMargin.
void setMargin(LayoutParameter& parameter, lua_State* L, LuaTable table)
{
    Margin margin;
    for (const auto& [name, side] : kMarginSides) {
        lua_getfield(L, table.index, name);
        margin.*side = static_cast<float>(lua_tonumber(L, -1));
        // Each round leaves the stack as it found it, so the table's index stays good for the next
        // lua_getfield.
        lua_pop(L, 1);
    }
    parameter.setMargin(margin);
}

// The table is new at each call, so a script's change to it reaches the parameter only through
// setMargin.
LuaResults getMargin(LayoutParameter& parameter, lua_State* L)
{
    lua_newtable(L);
    for (const auto& [name, side] : kMarginSides) {
        push(L, parameter.getMargin().*side);
        // Takes the value off the stack again, which leaves the table on top as the one result
        // announced by the return.
        lua_setfield(L, -2, name);
    }
    return {1};
}

// The constants are given as bare names, so a name's number can only follow from its place in its
// list. A name inserted or moved shifts those after it, and scripts would then send other values
// to setGravity and setAlign.
void bindLayoutParameters(Module& lua)
{
    bindSeries(lua, {"LAYOUT_PARAMETER_NONE", "LAYOUT_PARAMETER_LINEAR", "LAYOUT_PARAMETER_RELATIVE"});
    bindSeries(lua,
               {"LINEAR_GRAVITY_NONE", "LINEAR_GRAVITY_LEFT", "LINEAR_GRAVITY_TOP", "LINEAR_GRAVITY_RIGHT",
                "LINEAR_GRAVITY_BOTTOM", "LINEAR_GRAVITY_CENTER_VERTICAL", "LINEAR_GRAVITY_CENTER_HORIZONTAL"});
    bindSeries(lua,
               {"RELATIVE_ALIGN_NONE", "RELATIVE_ALIGN_PARENT_TOP_LEFT", "RELATIVE_ALIGN_PARENT_TOP_CENTER_HORIZONTAL",
                "RELATIVE_ALIGN_PARENT_TOP_RIGHT", "RELATIVE_ALIGN_PARENT_LEFT_CENTER_VERTICAL",
                "RELATIVE_CENTER_IN_PARENT", "RELATIVE_ALIGN_PARENT_RIGHT_CENTER_VERTICAL",
                "RELATIVE_ALIGN_PARENT_LEFT_BOTTOM", "RELATIVE_ALIGN_PARENT_BOTTOM_CENTER_HORIZONTAL",
                "RELATIVE_ALIGN_PARENT_RIGHT_BOTTOM"});
    // Starts at the number of RelativeAlign::AboveLeft, so the series stays in step when the
    // enumeration gains values before that one.
    bindSeries(lua,
               {"RELATIVE_LOCATION_ABOVE_LEFTALIGN", "RELATIVE_LOCATION_ABOVE_CENTER",
                "RELATIVE_LOCATION_ABOVE_RIGHTALIGN", "RELATIVE_LOCATION_LEFT_OF_TOPALIGN",
                "RELATIVE_LOCATION_LEFT_OF_CENTER", "RELATIVE_LOCATION_LEFT_OF_BOTTOMALIGN",
                "RELATIVE_LOCATION_RIGHT_OF_TOPALIGN", "RELATIVE_LOCATION_RIGHT_OF_CENTER",
                "RELATIVE_LOCATION_RIGHT_OF_BOTTOMALIGN", "RELATIVE_LOCATION_BELOW_LEFTALIGN",
                "RELATIVE_LOCATION_BELOW_CENTER", "RELATIVE_LOCATION_BELOW_RIGHTALIGN"},
               static_cast<int>(RelativeAlign::AboveLeft));

    // setMargin and getMargin are the free functions above, which take the object as their first
    // parameter, since a margin travels as a Lua table. The two types below name LayoutParameter
    // as their base and do not bind the pair again.
    bindCreatable<LayoutParameter, CCObject>(lua, "LayoutParameter")
        .method<&LayoutParameter::getLayoutType>("getLayoutType", constant<0>)
        .method<&setMargin>("setMargin")
        .method<&getMargin>("getMargin");

    bindCreatable<LinearLayoutParameter, LayoutParameter>(lua, "LinearLayoutParameter")
        .method<&LinearLayoutParameter::setGravity>("setGravity")
        .method<&LinearLayoutParameter::getGravity>("getGravity", constant<0>);

    using T = RelativeLayoutParameter;
    // Scripts know this type by a name with a prefix that its C++ name and the two types above
    // lack, so they depend on this exact spelling.
    bindCreatable<T, LayoutParameter>(lua, "UIRelativeLayoutParameter")
        .method<&T::setAlign>("setAlign")
        .method<&T::getAlign>("getAlign", constant<0>)
        .method<&T::setRelativeToWidgetName>("setRelativeToWidgetName", nullable<1>)
        .method<&T::getRelativeToWidgetName>("getRelativeToWidgetName", constant<0>)
        .method<&T::setRelativeName>("setRelativeName", nullable<1>)
        .method<&T::getRelativeName>("getRelativeName", constant<0>);
}

/// Nil is no name at all, where "" is that of every widget without one.
template <auto Seek>
Widget* seekByName(Widget* root, const char* name)
{
    // Seek is a template argument, so one wrapper serves both searches by name. Only a null name
    // is caught here; a null root goes on to Seek.
    return name ? Seek(root, name) : nullptr;
}

void bindSearches(Module& lua)
{
    using T = UIHelper;
    // Bound with function, these are called without an object, so position 1 is the root itself
    // and position 2 the name or tag.
    lua.type<T>("UIHelper")
        .function<&T::seekWidgetByTag>("seekWidgetByTag", nullable<1>)
        .function<&T::seekActionWidgetByActionTag>("seekActionWidgetByActionTag", nullable<1>)
        .function<&seekByName<&T::seekWidgetByName>>("seekWidgetByName", nullable<1, 2>)
        .function<&seekByName<&T::seekWidgetByRelativeName>>("seekWidgetByRelativeName", nullable<1, 2>);
}

void bindTouchGroup(Module& lua)
{
    using T = TouchGroup;
    // For a method the nullable positions start after the object, so 1 is the first argument
    // proper. The lambda treats a nil name as seekByName does: it answers with no widget and does
    // not ask the group.
    bindCreatable<T, CCLayer>(lua, "TouchGroup")
        .method<&T::init>("init")
        .method<&T::getRootWidget>("getRootWidget")
        .method<&T::addWidget>("addWidget", nullable<1>)
        .method<&T::removeWidget>("removeWidget", nullable<1>)
        .method<&T::clear>("clear")
        .method<&T::getWidgetByTag>("getWidgetByTag")
        .method(
            "getWidgetByName", [](T& self, const char* name) { return name ? self.getWidgetByName(name) : nullptr; },
            nullable<1>)
        .method<&T::onEnter>("onEnter")
        .method<&T::onExit>("onExit")
        .method<&T::onEnterTransitionDidFinish>("onEnterTransitionDidFinish")
        .method<&T::ccTouchBegan>("ccTouchBegan", nullable<1, 2>)
        .method<&T::ccTouchMoved>("ccTouchMoved", nullable<1, 2>)
        .method<&T::ccTouchEnded>("ccTouchEnded", nullable<1, 2>)
        .method<&T::ccTouchCancelled>("ccTouchCancelled", nullable<1, 2>);
}

void bindWidgetReader(Module& lua)
{
    using T = GUIReader;
    // Has its constructor and "delete" spelled out, where the other object types here go through
    // bindCreatable; "delete" leads to deleteInstance.
    lua.type<T, CCObject>("GUIReader")
        .constructor<>()
        .method<&deleteInstance<T>>("delete")
        .function<&T::shareReader>("shareReader")
        .function<&T::purge>("purge")
        .method<&T::widgetFromJsonFile>("widgetFromJsonFile", nullable<1>)
        .method<&T::widgetFromBinaryFile>("widgetFromBinaryFile", nullable<1>)
        .method<&T::getVersionInteger>("getVersionInteger", nullable<1>)
        .method<&T::storeFileDesignSize>("storeFileDesignSize", nullable<1>, constant<2>)
        .method<&T::getFileDesignSize>("getFileDesignSize", nullable<1>, constant<0>)
        .method<&T::getFilePath>("getFilePath", constant<0>);
}

} // namespace

// Alone outside the unnamed namespace, so the functions above are reached only through it.
void bindWidgetServices(Module& lua)
{
    bindLayoutParameters(lua);
    bindSearches(lua);
    bindTouchGroup(lua);
    bindWidgetReader(lua);
}

} // namespace curtain
