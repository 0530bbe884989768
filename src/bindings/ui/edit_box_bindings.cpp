/*
 * Gives scripts the text input box: its constants, its class and one entry in the Objective-C
 * bridge. bindEditBox adds the constants first, then the class with CCControlButton as its base,
 * then the keyboard height lookup. Two small templates stand between the binder and the box: one
 * keeps null texts away from a setter, the other accepts placeholder font calls and does nothing
 * with them.
 */
#include "script/binder/module.h"
#include "script/host/bridge.h"
#include "ui/controls/scale9_sprite.h"
#include "ui/text/edit_box.h"

namespace curtain {

namespace {

using T = CCEditBox;

// The setter is a template argument, so each use makes a separate plain function with nothing to
// store. The box is the first parameter, which lets a free function be bound like a method.
template <auto set>
void setUnlessNil(T& box, const char* text)
{
    // Only a null pointer is skipped, and the box then stays as it was. An empty string is not
    // null, so setText("") still reaches the setter.
    if (text)
        (box.*set)(text);
}

/// The placeholder has always been shown in the font of the text, and screens are laid out for that.
template <class... Args>
void ignorePlaceholderFont(T&, Args...)
{
}

void bindConstants(Module& lua)
{
    // Return types, input modes and input flags share this chain. Nothing here keeps the numbers
    // of one group apart from those of another, so a constant only has meaning for the setter of
    // its own group.
    lua.constant("kKeyboardReturnTypeDefault", kKeyboardReturnTypeDefault)
        .constant("kKeyboardReturnTypeDone", kKeyboardReturnTypeDone)
        .constant("kKeyboardReturnTypeSend", kKeyboardReturnTypeSend)
        .constant("kKeyboardReturnTypeSearch", kKeyboardReturnTypeSearch)
        .constant("kKeyboardReturnTypeGo", kKeyboardReturnTypeGo)
        .constant("kEditBoxInputModeAny", kEditBoxInputModeAny)
        .constant("kEditBoxInputModeEmailAddr", kEditBoxInputModeEmailAddr)
        .constant("kEditBoxInputModeNumeric", kEditBoxInputModeNumeric)
        .constant("kEditBoxInputModePhoneNumber", kEditBoxInputModePhoneNumber)
        .constant("kEditBoxInputModeUrl", kEditBoxInputModeUrl)
        .constant("kEditBoxInputModeDecimal", kEditBoxInputModeDecimal)
        .constant("kEditBoxInputModeSingleLine", kEditBoxInputModeSingleLine)
        .constant("kEditBoxInputFlagPassword", kEditBoxInputFlagPassword)
        .constant("kEditBoxInputFlagSensitive", kEditBoxInputFlagSensitive)
        .constant("kEditBoxInputFlagInitialCapsWord", kEditBoxInputFlagInitialCapsWord)
        .constant("kEditBoxInputFlagInitialCapsSentence", kEditBoxInputFlagInitialCapsSentence)
        .constant("kEditBoxInputFlagInitialCapsAllCharacters", kEditBoxInputFlagInitialCapsAllCharacters);
}

} // namespace

void bindEditBox(Module& lua)
{
    bindConstants(lua);
    // A function pointer carries no default arguments, so defaults supplies two nulls for create.
    // The functions that register and unregister a handler are each bound under two names that
    // lead to the same member, so a change to one affects both. ignorePlaceholderFont has its
    // argument types written out because there is no call to deduce them from. getReturnType is
    // cast to unsigned, so the result goes out as a number and not as the enum.
    lua.type<T, CCControlButton>("CCEditBox")
        .function<&T::create>("create", nullable<2, 3, 4>, defaults(nullptr, nullptr))
        .method<&T::registerScriptEditBoxHandler>("registerScriptEditBoxHandler")
        .method<&T::registerScriptEditBoxHandler>("addEditBoxEventListener", native("registerScriptEditBoxHandler"))
        .method<&T::unregisterScriptEditBoxHandler>("unregisterScriptEditBoxHandler")
        .method<&T::unregisterScriptEditBoxHandler>("removeEditBoxEventListener",
                                                    native("unregisterScriptEditBoxHandler"))
        .method<&setUnlessNil<&T::setText>>("setText", nullable<1>)
        .method<&T::getText>("getText")
        .method<&T::setFont>("setFont")
        .method<&T::setFontName>("setFontName")
        .method<&T::setFontSize>("setFontSize")
        .method<&T::setFontColor>("setFontColor")
        .method<&ignorePlaceholderFont<const char*, int>>("setPlaceholderFont")
        .method<&ignorePlaceholderFont<const char*>>("setPlaceholderFontName")
        .method<&ignorePlaceholderFont<int>>("setPlaceholderFontSize")
        .method<&T::setPlaceholderFontColor>("setPlaceholderFontColor")
        .method<&setUnlessNil<&T::setPlaceHolder>>("setPlaceHolder", nullable<1>)
        .method<&T::getPlaceHolder>("getPlaceHolder")
        .method<&T::setInputMode>("setInputMode")
        .method<&T::setMaxLength>("setMaxLength")
        .method<&T::getMaxLength>("getMaxLength")
        .method<&T::setInputFlag>("setInputFlag")
        .method<&T::setReturnType>("setReturnType")
        .method("getReturnType", [](T& box) { return static_cast<unsigned>(box.getReturnType()); })
        .method<&T::getKeyBoardHeight>("getKeyBoardHeight")
        .method<&T::setAutoScreenUp>("setAutoScreenUp")
        .method<&T::openKeyboard>("openKeyboard")
        .method<&T::closeKeyboard>("closeKeyboard");

    // Scripts spell it so.
    CCLuaObjcBridge::registerClass("EditBoxImplIOS", {{"getKeboardHeight", &T::lastKeyboardHeight}});
}

} // namespace curtain
