/*
 * Describes the control classes to the script binder, so that Lua can create buttons, set them up
 * per state and convert colours. bindControls is the one function here with a name outside this
 * unit; it hands the same Module to three helpers, and each adds its own names to it. The helpers
 * keep no state of their own. Members are given by pointer, so a changed C++ signature changes the
 * binding with it, while the quoted name is what scripts look up.
 */
#include "base/boxed.h"
#include "gfx/sprite_frame.h"
#include "script/binder/module.h"
#include "ui/controls/control_button.h"
#include "ui/controls/control_utils.h"
#include "ui/controls/scale9_sprite.h"

namespace curtain {

namespace {

void bindControl(Module& lua)
{
    // Each name is paired with its own enumerator, so a renumbered C++ enum carries through to
    // scripts, and the order of this list has no effect on the values.
    lua.constant("CCControlEventTouchDown", CCControlEventTouchDown)
        .constant("CCControlEventTouchDragInside", CCControlEventTouchDragInside)
        .constant("CCControlEventTouchDragOutside", CCControlEventTouchDragOutside)
        .constant("CCControlEventTouchDragEnter", CCControlEventTouchDragEnter)
        .constant("CCControlEventTouchDragExit", CCControlEventTouchDragExit)
        .constant("CCControlEventTouchUpInside", CCControlEventTouchUpInside)
        .constant("CCControlEventTouchUpOutside", CCControlEventTouchUpOutside)
        .constant("CCControlEventTouchCancel", CCControlEventTouchCancel)
        .constant("CCControlEventValueChanged", CCControlEventValueChanged)
        .constant("CCControlStateNormal", CCControlStateNormal)
        .constant("CCControlStateHighlighted", CCControlStateHighlighted)
        .constant("CCControlStateDisabled", CCControlStateDisabled)
        .constant("CCControlStateSelected", CCControlStateSelected);

    using T = CCControl;
    // The second type argument gives CCNode as the base. The entries use method because they act
    // on an object; those that need none, such as the create functions of the button, use
    // function.
    lua.type<T, CCNode>("CCControl")
        .method<&T::getState>("getState")
        .method<&T::setEnabled>("setEnabled")
        .method<&T::isEnabled>("isEnabled")
        .method<&T::setSelected>("setSelected")
        .method<&T::isSelected>("isSelected")
        .method<&T::setHighlighted>("setHighlighted")
        .method<&T::isHighlighted>("isHighlighted")
        .method<&T::hasVisibleParents>("hasVisibleParents")
        .method<&T::isOpacityModifyRGB>("isOpacityModifyRGB")
        .method<&T::setOpacityModifyRGB>("setOpacityModifyRGB")
        .method<&T::sendActionsForControlEvents>("sendActionsForControlEvents")
        .method<&T::addHandleOfControlEvent>("addHandleOfControlEvent")
        .method<&T::removeHandleOfControlEvent>("removeHandleOfControlEvent");
}

void bindButton(Module& lua)
{
    using T = CCControlButton;
    using Text = const std::string&;
    // A bare &T::create would be ambiguous, so overload picks each version by its parameter types.
    // The four versions take 0, 1, 2 and 3 arguments, so the count alone tells them apart, even
    // when an argument is nil. The numbers in nullable count arguments from 1: on the last create,
    // nullable<1, 2> covers both texts but not the float.
    lua.type<T, CCControl>("CCControlButton")
        .function<overload<>(&T::create)>("create")
        .function<overload<CCScale9Sprite*>(&T::create)>("create", nullable<1>)
        .function<overload<CCNode*, CCScale9Sprite*>(&T::create)>("create", nullable<1, 2>)
        .function<overload<Text, Text, float>(&T::create)>("create", nullable<1, 2>)
        .method<&T::getCurrentTitle>("getCurrentTitle")
        .method<&T::getCurrentTitleColor>("getCurrentTitleColor")
        .method<&T::getTitleLabel>("getTitleLabel")
        .method<&T::getBackgroundSprite>("getBackgroundSprite")
        .method<&T::doesAdjustBackgroundImage>("doesAdjustBackgroundImage")
        .method<&T::setAdjustBackgroundImage>("setAdjustBackgroundImage")
        .method<&T::getZoomOnTouchDown>("getZoomOnTouchDown")
        .method<&T::setZoomOnTouchDown>("setZoomOnTouchDown")
        .method<&T::getPreferredSize>("getPreferredSize")
        .method<&T::setPreferredSize>("setPreferredSize")
        .method<&T::getLabelAnchorPoint>("getLabelAnchorPoint")
        .method<&T::isPushed>("isPushed")
        .method<&T::getVerticalMargin>("getVerticalMargin")
        .method<&T::getHorizontalOrigin>("getHorizontalOrigin")
        .method<&T::setMargins>("setMargins")
        .method<&T::getTitleForState>("getTitleForState")
        .method<&T::setTitleForState>("setTitleForState", nullable<1>)
        .method<&T::getTitleColorForState>("getTitleColorForState")
        .method<&T::setTitleColorForState>("setTitleColorForState")
        .method<&T::getTitleLabelForState>("getTitleLabelForState")
        .method<&T::setTitleLabelForState>("setTitleLabelForState", nullable<1>)
        .method<&T::getTitleTTFForState>("getTitleTTFForState")
        .method<&T::setTitleTTFForState>("setTitleTTFForState")
        .method<&T::getTitleTTFSizeForState>("getTitleTTFSizeForState")
        .method<&T::setTitleTTFSizeForState>("setTitleTTFSizeForState")
        .method<&T::getTitleBMFontForState>("getTitleBMFontForState")
        .method<&T::setTitleBMFontForState>("setTitleBMFontForState")
        .method<&T::getBackgroundSpriteForState>("getBackgroundSpriteForState")
        .method<&T::setBackgroundSpriteForState>("setBackgroundSpriteForState", nullable<1>)
        .method<&T::setBackgroundSpriteFrameForState>("setBackgroundSpriteFrameForState", nullable<1>);
}

void bindControlUtils(Module& lua)
{
    // Both structs are bound by their data members, so a renamed or retyped member has to be
    // changed here too.
    lua.type<RGBA>("RGBA").field<&RGBA::r>("r").field<&RGBA::g>("g").field<&RGBA::b>("b").field<&RGBA::a>("a");
    lua.type<HSV>("HSV").field<&HSV::h>("h").field<&HSV::s>("s").field<&HSV::v>("v");

    using T = CCControlUtils;
    // No base type is given, and the entries use function, so scripts need no object to call them.
    lua.type<T>("CCControlUtils")
        .function<&T::HSVfromRGB>("HSVfromRGB")
        .function<&T::RGBfromHSV>("RGBfromHSV")
        .function<&T::CCRectUnion>("CCRectUnion");
}

} // namespace

void bindControls(Module& lua)
{
    // CCControl goes first because bindButton names it as the base of CCControlButton.
    bindControl(lua);
    bindButton(lua);
    bindControlUtils(lua);
}

} // namespace curtain
