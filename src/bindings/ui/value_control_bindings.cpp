// The controls that hold a value.

#include "scene/labels/label_ttf.h"
#include "script/binder/module.h"
#include "ui/controls/control_colour_picker.h"
#include "ui/controls/control_hue_picker.h"
#include "ui/controls/control_potentiometer.h"
#include "ui/controls/control_saturation_brightness_picker.h"
#include "ui/controls/control_slider.h"
#include "ui/controls/control_stepper.h"
#include "ui/controls/control_switch.h"

namespace curtain {

namespace {

// Binds the part that slider, potentiometer and stepper have in common. The getters for the two
// limits are not in it, because the stepper's binder does not offer them; the slider and the
// potentiometer add them themselves. A class used as T must derive from CCControl and have these
// four methods.
template <class T>
ScriptClass<T> bindBoundedValue(Module& lua, const char* name)
{
    return lua.type<T, CCControl>(name)
        .template method<&T::getValue>("getValue")
        .template method<&T::setValue>("setValue")
        .template method<&T::setMinimumValue>("setMinimumValue")
        .template method<&T::setMaximumValue>("setMaximumValue");
}

void bindSlider(Module& lua)
{
    using T = CCControlSlider;
    using Text = const std::string&;
    // The two create forms have the same number of arguments and differ only in type: three
    // strings or three sprites. The allowed minimum and maximum are a second pair of limits,
    // separate from the minimum and maximum, and are bound for the slider alone.
    bindBoundedValue<T>(lua, "CCControlSlider")
        .function<overload<Text, Text, Text>(&T::create)>("create", nullable<1, 2, 3>)
        .function<overload<CCSprite*, CCSprite*, CCSprite*>(&T::create)>("create", nullable<1, 2, 3>)
        .method<&T::getMinimumValue>("getMinimumValue")
        .method<&T::getMaximumValue>("getMaximumValue")
        .method<&T::getMinimumAllowedValue>("getMinimumAllowedValue")
        .method<&T::setMinimumAllowedValue>("setMinimumAllowedValue")
        .method<&T::getMaximumAllowedValue>("getMaximumAllowedValue")
        .method<&T::setMaximumAllowedValue>("setMaximumAllowedValue");
}

void bindPotentiometer(Module& lua)
{
    using T = CCControlPotentiometer;
    // Has a single create, so no overload<> is needed to pick one; all three of its arguments may
    // be nil.
    bindBoundedValue<T>(lua, "CCControlPotentiometer")
        .function<&T::create>("create", nullable<1, 2, 3>)
        .method<&T::getMinimumValue>("getMinimumValue")
        .method<&T::getMaximumValue>("getMaximumValue");
}

void bindStepper(Module& lua)
{
    using T = CCControlStepper;
    // setValueWithSendingEvent is a separate entry beside the shared setValue, so a script chooses
    // by name which of the two native calls is made.
    bindBoundedValue<T>(lua, "CCControlStepper")
        .function<&T::create>("create", nullable<1, 2>)
        .method<&T::setWraps>("setWraps")
        .method<&T::setStepValue>("setStepValue")
        .method<&T::setValueWithSendingEvent>("setValueWithSendingEvent")
        .method<&T::isContinuous>("isContinuous");
}

// Makes the four-sprite call available to scripts. A pointer to the native create carries no C++
// default arguments, so binding it alone would leave scripts without the short form. Here the
// compiler fills in the remaining arguments.
CCControlSwitch* createPlainSwitch(CCSprite* mask, CCSprite* on, CCSprite* off, CCSprite* thumb)
{
    return CCControlSwitch::create(mask, on, off, thumb);
}

void bindSwitch(Module& lua)
{
    using T = CCControlSwitch;
    // Both create and setOn are registered twice, short form and full form. create with four
    // sprites fits createPlainSwitch, and with six arguments the native function. In the same way
    // setOn(true) fits the lambda, which leaves the rest to the C++ default, while the second
    // entry takes the native method's full argument list.
    lua.type<T, CCControl>("CCControlSwitch")
        .function<&createPlainSwitch>("create", nullable<1, 2, 3, 4>)
        .function<&T::create>("create", nullable<1, 2, 3, 4, 5, 6>)
        .method("setOn", [](T& control, bool on) { control.setOn(on); })
        .method<&T::setOn>("setOn")
        .method<&T::isOn>("isOn")
        .method<&T::hasMoved>("hasMoved");
}

void bindPickers(Module& lua)
{
    // The pickers have no limits to set, so they are registered directly on CCControl without
    // bindBoundedValue.
    lua.type<CCControlColourPicker, CCControl>("CCControlColourPicker")
        .function<&CCControlColourPicker::create>("create")
        .method<&CCControlColourPicker::setColor>("setColor");

    using Ring = CCControlHuePicker;
    // The hue can be read and set in two forms, as getHue and setHue or as a percentage; the
    // native class does any conversion.
    lua.type<Ring, CCControl>("CCControlHuePicker")
        .function<&Ring::create>("create", nullable<1>)
        .method<&Ring::getHue>("getHue")
        .method<&Ring::setHue>("setHue")
        .method<&Ring::getHuePercentage>("getHuePercentage")
        .method<&Ring::setHuePercentage>("setHuePercentage");

    using Field = CCControlSaturationBrightnessPicker;
    // Binds getters only, so this entry gives scripts no way to set the saturation or the
    // brightness.
    lua.type<Field, CCControl>("CCControlSaturationBrightnessPicker")
        .function<&Field::create>("create", nullable<1>)
        .method<&Field::getSaturation>("getSaturation")
        .method<&Field::getBrightness>("getBrightness");
}

} // namespace

void bindValueControls(Module& lua)
{
    // The order of these calls carries no data from one to the next: each binder registers its own
    // class and keeps nothing.
    bindSlider(lua);
    bindPotentiometer(lua);
    bindStepper(lua);
    bindSwitch(lua);
    bindPickers(lua);
}

} // namespace curtain
