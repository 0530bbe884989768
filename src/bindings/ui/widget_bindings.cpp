/*
 * Registers the base widget and the layout, together with the global numbers that their methods
 * take and return. bindWidget creates the class and then passes it to four helpers, which add
 * contents, geometry, looks and touches to that same class. bindLayout derives from Widget and
 * registers again, under its own class, a number of methods that Widget has too. Numbers come from
 * bindSeries, so the order of names in each list has to follow the native enumeration.
 */
#include "bindings/ui/widget_binding_tools.h"
#include "ui/widgets/layout.h"

namespace curtain {

namespace {

using namespace ui;

// Holds position, size and layout entries. Position and size each have an absolute and a percent
// form, and a type setter that takes the matching number: SIZE_PERCENT or POSITION_PERCENT, both
// 1, against 0 for absolute.
void bindWidgetGeometry(ScriptClass<Widget> widget)
{
    using T = Widget;
    // Option numbers count the script's arguments from 1, so the point is 1. The getters marked
    // constant<0> take no argument, so 0 does not refer to one. overload<> selects the form with a
    // point; updateSizeAndPosition is bound in both forms, with a parent size and without.
    widget.method<overload<const CCPoint&>(&T::setPosition)>("setPosition", constant<1>)
        .method<&T::setPositionPercent>("setPositionPercent", constant<1>)
        .method<&T::getPositionPercent>("getPositionPercent", view)
        .method<&T::setPositionType>("setPositionType")
        .method<&T::getPositionType>("getPositionType", constant<0>)
        .method<&T::getWorldPosition>("getWorldPosition")
        .method<&T::getLeftInParent>("getLeftInParent")
        .method<&T::getBottomInParent>("getBottomInParent")
        .method<&T::getRightInParent>("getRightInParent")
        .method<&T::getTopInParent>("getTopInParent")
        .method<&T::setSize>("setSize", constant<1>)
        .method<&T::getSize>("getSize", constant<0>, view)
        .method<&T::getCustomSize>("getCustomSize", constant<0>, view)
        .method<&T::getLayoutSize>("getLayoutSize", view)
        .method<&T::getContentSize>("getContentSize", constant<0>, view)
        .method<&T::setSizePercent>("setSizePercent", constant<1>)
        .method<&T::getSizePercent>("getSizePercent", constant<0>, view)
        .method<&T::setSizeType>("setSizeType")
        .method<&T::getSizeType>("getSizeType", constant<0>)
        .method<&T::ignoreContentAdaptWithSize>("ignoreContentAdaptWithSize")
        .method<&T::isIgnoreContentAdaptWithSize>("isIgnoreContentAdaptWithSize", constant<0>)
        .method<overload<const CCSize&>(&T::updateSizeAndPosition)>("updateSizeAndPosition", constant<1>)
        .method<overload<>(&T::updateSizeAndPosition)>("updateSizeAndPosition")
        .method<&T::setLayoutParameter>("setLayoutParameter", nullable<1>)
        .method<&T::getLayoutParameter>("getLayoutParameter");
}

// Holds state and appearance. setBright and setBrightStyle are different entries: the style is the
// one with numbers of its own, the BRIGHT_ series that starts at -1.
void bindWidgetLooks(ScriptClass<Widget> widget)
{
    using T = Widget;
    widget.method<&T::setEnabled>("setEnabled")
        .method<&T::isEnabled>("isEnabled", constant<0>)
        .method<&T::setBright>("setBright")
        .method<&T::isBright>("isBright", constant<0>)
        .method<&T::setBrightStyle>("setBrightStyle")
        .method<&T::setFocused>("setFocused")
        .method<&T::isFocused>("isFocused", constant<0>)
        .method<&T::setFlipX>("setFlipX")
        .method<&T::isFlipX>("isFlipX")
        .method<&T::setFlipY>("setFlipY")
        .method<&T::isFlipY>("isFlipY")
        .method<&T::setColor>("setColor", constant<1>)
        .method<&T::getColor>("getColor", view)
        .method<&T::setOpacity>("setOpacity")
        .method<&T::getOpacity>("getOpacity")
        .method<&T::getVirtualRenderer>("getVirtualRenderer")
        .method<&T::visit>("visit");
}

// Offers two ways to deal with touches: the phase methods, which a script can call itself, and a
// listener, which calls the script.
void bindWidgetTouches(ScriptClass<Widget> widget)
{
    using T = Widget;
    // The class object is copied into the helper, so the chain below can go on using its own copy.
    bindTouchPhases(widget);
    // The listener's handler receives the widget and the event number, so a script waits for the
    // end of a touch by comparing the second argument with TOUCH_EVENT_ENDED, which is 2. In
    // checkChildInfo the sender at 2 may be nil, while the point at 3 is constant.
    widget.method<&T::setTouchEnabled>("setTouchEnabled")
        .method<&T::isTouchEnabled>("isTouchEnabled", constant<0>)
        .method<withHandler<&T::addTouchEventListener>>("addTouchEventListener", functionOnly<1>)
        .method<&T::hitTest>("hitTest", constant<1>)
        .method<&T::clippingParentAreaContainPoint>("clippingParentAreaContainPoint", constant<1>)
        .method<&T::checkChildInfo>("checkChildInfo", nullable<2>, constant<3>)
        .method<&T::didNotSelectSelf>("didNotSelectSelf")
        .method<&T::getTouchStartPos>("getTouchStartPos", view)
        .method<&T::getTouchMovePos>("getTouchMovePos", view)
        .method<&T::getTouchEndPos>("getTouchEndPos", view);
}

void bindWidget(Module& lua)
{
    // The one series here that does not start at 0: none is -1, normal 0 and highlight 1.
    bindSeries(lua, {"BRIGHT_NONE", "BRIGHT_NORMAL", "BRIGHT_HIGHLIGHT"}, -1);
    // The remaining series start at 0. For the touch events this gives began 0, moved 1, ended 2
    // and cancelled 3, the numbers that a touch listener's handler gets.
    bindSeries(lua, {"WidgetTypeWidget", "WidgetTypeContainer"});
    bindSeries(lua, {"UI_TEX_TYPE_LOCAL", "UI_TEX_TYPE_PLIST"});
    bindSeries(lua, {"TOUCH_EVENT_BEGAN", "TOUCH_EVENT_MOVED", "TOUCH_EVENT_ENDED", "TOUCH_EVENT_CANCELED"});
    bindSeries(lua, {"SIZE_ABSOLUTE", "SIZE_PERCENT"});
    bindSeries(lua, {"POSITION_ABSOLUTE", "POSITION_PERCENT"});

    using T = Widget;
    // The variable is needed because the helpers below continue the class after this chain ends.
    auto widget = bindCreatable<T, CCNode>(lua, "Widget");
    // setName(nil) passes the present name back in, so the name stays as it is and the native
    // setter does not get a null pointer. Of the removeChildByTag forms, the one with a tag and a
    // cleanup flag is bound.
    widget.method<&T::getDescription>("getDescription", constant<0>)
        .method<&T::getWidgetType>("getWidgetType", constant<0>)
        .method<&T::clone>("clone")
        .method(
            "setName", [](T& self, const char* name) { self.setName(name ? name : self.getName()); }, nullable<1>)
        .method<&T::getName>("getName", constant<0>)
        .method<&T::setActionTag>("setActionTag")
        .method<&T::getActionTag>("getActionTag")
        .method<&T::sortAllChildren>("sortAllChildren")
        .method<&T::removeFromParent>("removeFromParent")
        .method<&T::removeFromParentAndCleanup>("removeFromParentAndCleanup")
        .method<overload<int, bool>(&T::removeChildByTag)>("removeChildByTag")
        .method<&T::onEnter>("onEnter")
        .method<&T::onExit>("onExit");
    // Also brings addChild and removeChild, as bindContents calls bindAddingAndRemoving itself.
    bindContents(widget);
    bindWidgetGeometry(widget);
    bindWidgetLooks(widget);
    bindWidgetTouches(widget);
}

void bindLayout(Module& lua)
{
    // Makes none 0, solid 1 and gradient 2, the values for setBackGroundColorType.
    bindSeries(lua, {"LAYOUT_COLOR_NONE", "LAYOUT_COLOR_SOLID", "LAYOUT_COLOR_GRADIENT"});
    // The values for setLayoutType: absolute 0, vertical 1, horizontal 2 and relative 3.
    bindSeries(lua, {"LAYOUT_ABSOLUTE", "LAYOUT_LINEAR_VERTICAL", "LAYOUT_LINEAR_HORIZONTAL", "LAYOUT_RELATIVE"});
    bindSeries(lua, {"LAYOUT_CLIPPING_STENCIL", "LAYOUT_CLIPPING_SCISSOR"});

    using T = Layout;
    // Uses bindCreatable and not bindDrawnWidget, so getDescription is bound in the chain below
    // and getVirtualRenderer is not repeated for Layout.
    auto layout = bindCreatable<T, Widget>(lua, "Layout");
    // Repeats for Layout the entries for adding and removing children. The rest of bindContents,
    // such as getChildByName and addNode, is registered on Widget alone.
    bindAddingAndRemoving(layout);
    // setBackGroundColor takes one colour or two, and both forms share one script name; the
    // getters are separate, one for the single colour and one each for start and end.
    // setBackGroundImage may be called with just a file name, as kFromFile then supplies
    // TextureType::File. For an image from a sprite sheet the script passes the type as second
    // argument.
    layout.method<&T::getDescription>("getDescription", constant<0>)
        .method<&T::setLayoutType>("setLayoutType")
        .method<&T::getLayoutType>("getLayoutType", constant<0>)
        .method<&T::requestDoLayout>("requestDoLayout")
        .method<&T::sortAllChildren>("sortAllChildren")
        .method<&T::setClippingEnabled>("setClippingEnabled")
        .method<&T::isClippingEnabled>("isClippingEnabled")
        .method<&T::setClippingType>("setClippingType")
        .method<&T::getClippingType>("getClippingType")
        .method<&T::setBackGroundColorType>("setBackGroundColorType")
        .method<&T::getBackGroundColorType>("getBackGroundColorType")
        .method<overload<const ccColor3B&, const ccColor3B&>(&T::setBackGroundColor)>("setBackGroundColor",
                                                                                      constant<1, 2>)
        .method<overload<const ccColor3B&>(&T::setBackGroundColor)>("setBackGroundColor", constant<1>)
        .method<&T::getBackGroundColor>("getBackGroundColor", view)
        .method<&T::getBackGroundStartColor>("getBackGroundStartColor", view)
        .method<&T::getBackGroundEndColor>("getBackGroundEndColor", view)
        .method<&T::setBackGroundColorOpacity>("setBackGroundColorOpacity")
        .method<&T::getBackGroundColorOpacity>("getBackGroundColorOpacity")
        .method<&T::setBackGroundColorVector>("setBackGroundColorVector", constant<1>)
        .method<&T::getBackGroundColorVector>("getBackGroundColorVector", view)
        .method<&T::setBackGroundImage>("setBackGroundImage", nullable<1>, kFromFile)
        .method<&T::removeBackGroundImage>("removeBackGroundImage")
        .method<&T::getBackGroundImageTextureSize>("getBackGroundImageTextureSize", constant<0>, view)
        .method<&T::setBackGroundImageScale9Enabled>("setBackGroundImageScale9Enabled")
        .method<&T::isBackGroundImageScale9Enabled>("isBackGroundImageScale9Enabled")
        .method<&T::setBackGroundImageCapInsets>("setBackGroundImageCapInsets", constant<1>)
        .method<&T::getBackGroundImageCapInsets>("getBackGroundImageCapInsets", view)
        .method<&T::setBackGroundImageColor>("setBackGroundImageColor", constant<1>)
        .method<&T::getBackGroundImageColor>("getBackGroundImageColor", view)
        .method<&T::setBackGroundImageOpacity>("setBackGroundImageOpacity")
        .method<&T::getBackGroundImageOpacity>("getBackGroundImageOpacity")
        .method<&T::hitTest>("hitTest", constant<1>)
        .method<&T::visit>("visit")
        .method<&T::onEnter>("onEnter")
        .method<&T::onExit>("onExit");
}

} // namespace

void bindWidgets(Module& lua)
{
    // Widget is registered before Layout, which names it as its base class.
    bindWidget(lua);
    bindLayout(lua);
}

} // namespace curtain
