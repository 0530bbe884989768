/*
 * Binds the widgets that draw themselves from textures, so that scripts can load their images,
 * stretch them and listen for changes. bindPictureWidgets runs one helper per widget on the same
 * Module. Four of the widgets start from bindStretchableWidget, which adds the calls for nine-part
 * scaling; the check box starts from bindDrawnWidget directly. Either way the helper gets back a
 * ScriptClass and chains the widget's own methods onto it. The notes after a name, such as
 * nullable or constant, refer to arguments by number, counted from 1.
 */
#include "bindings/ui/widget_binding_tools.h"
#include "ui/widgets/button.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/picture_widgets.h"
#include "ui/widgets/slider.h"

namespace curtain {

namespace {

using namespace ui;

// Registers T under the given name and returns the class, so that the caller can go on adding
// methods. T must have, or inherit, the three members named here, or the template will not
// compile.
template <class T>
ScriptClass<T> bindStretchableWidget(Module& lua, const char* name)
{
    // The type of this chain depends on T, so each call needs the word template; without it the
    // compiler would read the angle bracket as a less-than sign.
    return bindDrawnWidget<T>(lua, name)
        .template method<&T::setScale9Enabled>("setScale9Enabled")
        .template method<&T::setCapInsets>("setCapInsets", constant<1>)
        .template method<&T::ignoreContentAdaptWithSize>("ignoreContentAdaptWithSize");
}

void bindButton(Module& lua)
{
    using T = Button;
    // The rectangle and colour getters are marked view and their setters constant<1>; a new pair
    // should follow the same pattern. loadTextures marks its first three arguments as nullable,
    // while the loaders for a single state mark one. isScale9Enabled is added here and for the
    // slider, not in the shared helper, because the other two stretchable widgets do not bind it.
    bindStretchableWidget<T>(lua, "Button")
        .method<&T::loadTextures>("loadTextures", nullable<1, 2, 3>, kFromFile)
        .method<&T::loadTextureNormal>("loadTextureNormal", nullable<1>, kFromFile)
        .method<&T::loadTexturePressed>("loadTexturePressed", nullable<1>, kFromFile)
        .method<&T::loadTextureDisabled>("loadTextureDisabled", nullable<1>, kFromFile)
        .method<&T::isScale9Enabled>("isScale9Enabled")
        .method<&T::setCapInsetsNormalRenderer>("setCapInsetsNormalRenderer", constant<1>)
        .method<&T::getCapInsetNormalRenderer>("getCapInsetNormalRenderer", view)
        .method<&T::setCapInsetsPressedRenderer>("setCapInsetsPressedRenderer", constant<1>)
        .method<&T::getCapInsetPressedRenderer>("getCapInsetPressedRenderer", view)
        .method<&T::setCapInsetsDisabledRenderer>("setCapInsetsDisabledRenderer", constant<1>)
        .method<&T::getCapInsetDisabledRenderer>("getCapInsetDisabledRenderer", view)
        .method<&T::setAnchorPoint>("setAnchorPoint", constant<1>)
        .method<&T::setPressedActionEnabled>("setPressedActionEnabled")
        .method<&T::setTitleText>("setTitleText", nullable<1>, echoed<1>)
        .method<&T::getTitleText>("getTitleText")
        .method<&T::setTitleColor>("setTitleColor", constant<1>)
        .method<&T::getTitleColor>("getTitleColor", view)
        .method<&T::setTitleFontSize>("setTitleFontSize")
        .method<&T::getTitleFontSize>("getTitleFontSize")
        .method<&T::setTitleFontName>("setTitleFontName", nullable<1>)
        .method<&T::getTitleFontName>("getTitleFontName");
}

void bindCheckBox(Module& lua)
{
    // The list holds names without values, so only their order can tell them apart. Keep it in
    // step with the enum it stands for.
    bindSeries(lua, {"CHECKBOX_STATE_EVENT_SELECTED", "CHECKBOX_STATE_EVENT_UNSELECTED"});

    using T = CheckBox;
    // There are no scaling or cap inset entries here, which is why this class does not go through
    // bindStretchableWidget. The five nullable arguments of loadTextures match the five single
    // loaders that follow it.
    bindDrawnWidget<T>(lua, "CheckBox")
        .method<&T::loadTextures>("loadTextures", nullable<1, 2, 3, 4, 5>, kFromFile)
        .method<&T::loadTextureBackGround>("loadTextureBackGround", nullable<1>, kFromFile)
        .method<&T::loadTextureBackGroundSelected>("loadTextureBackGroundSelected", nullable<1>, kFromFile)
        .method<&T::loadTextureFrontCross>("loadTextureFrontCross", nullable<1>, kFromFile)
        .method<&T::loadTextureBackGroundDisabled>("loadTextureBackGroundDisabled", nullable<1>, kFromFile)
        .method<&T::loadTextureFrontCrossDisabled>("loadTextureFrontCrossDisabled", nullable<1>, kFromFile)
        .method<&T::setSelectedState>("setSelectedState")
        .method<&T::getSelectedState>("getSelectedState")
        .method<&T::setAnchorPoint>("setAnchorPoint", constant<1>)
        .method<&T::onTouchEnded>("onTouchEnded", nullable<1, 2>)
        .method<withHandler<&T::addEventListenerCheckBox>>("addEventListenerCheckBox", functionOnly<1>);
}

void bindImageView(Module& lua)
{
    using T = ImageView;
    // The shared helper has already added setCapInsets and the scaling calls, so only what is
    // particular to the image is listed.
    bindStretchableWidget<T>(lua, "ImageView")
        .method<&T::loadTexture>("loadTexture", nullable<1>, kFromFile)
        .method<&T::setTextureRect>("setTextureRect", constant<1>)
        .method<&T::setFlipX>("setFlipX")
        .method<&T::isFlipX>("isFlipX")
        .method<&T::setFlipY>("setFlipY")
        .method<&T::isFlipY>("isFlipY")
        .method<&T::setAnchorPoint>("setAnchorPoint", constant<1>);
}

void bindLoadingBar(Module& lua)
{
    // Left comes before right, and that order is what scripts pass to setDirection and compare
    // with getDirection.
    bindSeries(lua, {"LoadingBarTypeLeft", "LoadingBarTypeRight"});

    using T = LoadingBar;
    bindStretchableWidget<T>(lua, "LoadingBar")
        .method<&T::loadTexture>("loadTexture", nullable<1>, kFromFile)
        .method<&T::setDirection>("setDirection")
        .method<&T::getDirection>("getDirection")
        .method<&T::setPercent>("setPercent")
        .method<&T::getPercent>("getPercent");
}

void bindSlider(Module& lua)
{
    // A single event needs no series, so its value is taken straight from the enumerator.
    lua.constant("SLIDER_PERCENTCHANGED", SliderEventType::PercentChanged);

    using T = Slider;
    // The class is kept in a variable because bindTouchPhases has to be given it before the chain
    // goes on.
    auto slider = bindStretchableWidget<T>(lua, "Slider");
    bindTouchPhases(slider);
    // Script names repeat the spelling of the C++ members letter by letter. Scripts find a method
    // by this string, so renaming a member must leave the string as it is.
    slider.method<&T::loadBarTexture>("loadBarTexture", nullable<1>, kFromFile)
        .method<&T::loadProgressBarTexture>("loadProgressBarTexture", nullable<1>, kFromFile)
        .method<&T::loadSlidBallTextures>("loadSlidBallTextures", nullable<1, 2, 3>, kFromFile)
        .method<&T::loadSlidBallTextureNormal>("loadSlidBallTextureNormal", nullable<1>, kFromFile)
        .method<&T::loadSlidBallTexturePressed>("loadSlidBallTexturePressed", nullable<1>, kFromFile)
        .method<&T::loadSlidBallTextureDisabled>("loadSlidBallTextureDisabled", nullable<1>, kFromFile)
        .method<&T::isScale9Enabled>("isScale9Enabled")
        .method<&T::setCapInsetsBarRenderer>("setCapInsetsBarRenderer", constant<1>)
        .method<&T::getCapInsetBarRenderer>("getCapInsetBarRenderer", view)
        .method<&T::setCapInsetProgressBarRebderer>("setCapInsetProgressBarRebderer", constant<1>)
        .method<&T::getCapInsetProgressBarRebderer>("getCapInsetProgressBarRebderer", view)
        .method<&T::setPercent>("setPercent")
        .method<&T::getPercent>("getPercent")
        .method<withHandler<&T::addEventListenerSlider>>("addEventListenerSlider", functionOnly<1>);
}

} // namespace

void bindPictureWidgets(Module& lua)
{
    // None of these helpers names the class of another as its base, so they do not depend on each
    // other's order.
    bindButton(lua);
    bindCheckBox(lua);
    bindImageView(lua);
    bindLoadingBar(lua);
    bindSlider(lua);
}

} // namespace curtain
