#include "scene/labels/label_atlas.h"
#include "scene/labels/label_bm_font.h"
#include "scene/labels/text_field_ttf.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

using Text = const std::string&;

void bindLabelAtlas(Module& lua)
{
    using T = CCLabelAtlas;
    lua.type<T, CCNode>("CCLabelAtlas")
        .function<overload<Text, Text>(&T::create)>("create", nullable<1, 2>)
        .function<overload<Text, Text, unsigned, unsigned, unsigned>(&T::create)>("create", nullable<1, 2>)
        .method<&T::setString>("setString", nullable<1>)
        .method<&T::getString>("getString");
}

void bindLabelBMFont(Module& lua)
{
    using T = CCLabelBMFont;
    constexpr auto unwrapped = defaults(kCCLabelAutomaticWidth, kCCTextAlignmentLeft);
    const auto init = [](T& label, Text text, Text fntFile, float width, CCTextAlignment alignment) {
        return label.initWithString(text, fntFile, width, alignment);
    };
    const auto create = [](Text text, Text fntFile, float width, CCTextAlignment alignment) {
        return T::create(text, fntFile, width, alignment);
    };

    lua.constant("kCCLabelAutomaticWidth", kCCLabelAutomaticWidth);
    lua.type<T, CCSpriteBatchNode>("CCLabelBMFont")
        .constructor<>()
        .destructor()
        .method<&T::init>("init")
        .method<&T::initWithString>("initWithString", nullable<1, 2>)
        .method("initWithString", init, nullable<1, 2>, unwrapped)
        .function<&T::purgeCachedData>("purgeCachedData")
        .function<overload<>(&T::create)>("create")
        .function("create", create, nullable<1, 2>, unwrapped)
        .function<overload<Text, Text, float, CCTextAlignment, const CCPoint&>(&T::create)>("create", nullable<1, 2>)
        .method<overload<Text>(&T::setString)>("setString", nullable<1>)
        .method<overload<Text, bool>(&T::setString)>("setString", nullable<1>)
        .method<&T::getString>("getString")
        .method<&T::setCString>("setCString", nullable<1>)
        .method<&T::updateLabel>("updateLabel")
        .method<&T::setAlignment>("setAlignment")
        .method<&T::setWidth>("setWidth")
        .method<&T::setLineBreakWithoutSpace>("setLineBreakWithoutSpace")
        .method<&T::isOpacityModifyRGB>("isOpacityModifyRGB")
        .method<&T::setOpacityModifyRGB>("setOpacityModifyRGB")
        .method<&T::getOpacity>("getOpacity")
        .method<&T::getDisplayedOpacity>("getDisplayedOpacity")
        .method<&T::setOpacity>("setOpacity")
        .method<&T::updateDisplayedOpacity>("updateDisplayedOpacity")
        .method<&T::isCascadeOpacityEnabled>("isCascadeOpacityEnabled")
        .method<&T::setCascadeOpacityEnabled>("setCascadeOpacityEnabled")
        .method<&T::getColor>("getColor")
        .method<&T::getDisplayedColor>("getDisplayedColor")
        .method<&T::setColor>("setColor")
        .method<&T::updateDisplayedColor>("updateDisplayedColor")
        .method<&T::isCascadeColorEnabled>("isCascadeColorEnabled")
        .method<&T::setCascadeColorEnabled>("setCascadeColorEnabled")
        .method<&T::setFntFile>("setFntFile", nullable<1>)
        .method<&T::getFntFile>("getFntFile");
}

void bindLabelTTF(Module& lua)
{
    using T = CCLabelTTF;
    constexpr auto atTop = defaults(kCCVerticalTextAlignmentTop);
    const auto create = [](Text text, Text fontName, float size) { return T::create(text, fontName, size); };
    const auto init = [](T& label, Text text, Text font, float size) { return label.initWithString(text, font, size); };

    lua.type<T, CCSprite>("CCLabelTTF")
        .constructor<>()
        .destructor()
        .function<overload<>(&T::create)>("create")
        .function("create", create, nullable<1, 2>)
        .function<overload<Text, Text, float, const CCSize&, CCTextAlignment, CCVerticalTextAlignment>(&T::create)>(
            "create", nullable<1, 2>, atTop)
        .method("initWithString", init, nullable<1, 2>)
        .method<&T::initWithString>("initWithString", nullable<1, 2>, constant<4>, atTop)
        .method<&T::initWithStringAndTextDefinition>("initWithStringAndTextDefinition", nullable<1>)
        .method<&T::init>("init")
        .method<&T::setTextDefinition>("setTextDefinition", nullable<1>)
        .method<&T::getTextDefinition>("getTextDefinition")
        .method<&T::enableShadow>("enableShadow", defaults(true))
        .method<&T::disableShadow>("disableShadow", defaults(true))
        .method<&T::enableStroke>("enableStroke", defaults(true))
        .method<&T::disableStroke>("disableStroke", defaults(true))
        .method<&T::setFontFillColor>("setFontFillColor", defaults(true))
        .method<&T::setString>("setString", nullable<1>)
        .method<&T::getString>("getString")
        .method<&T::getHorizontalAlignment>("getHorizontalAlignment")
        .method<&T::setHorizontalAlignment>("setHorizontalAlignment")
        .method<&T::getVerticalAlignment>("getVerticalAlignment")
        .method<&T::setVerticalAlignment>("setVerticalAlignment")
        .method<&T::getDimensions>("getDimensions")
        .method<&T::setDimensions>("setDimensions")
        .method<&T::getFontSize>("getFontSize")
        .method<&T::setFontSize>("setFontSize")
        .method<&T::getFontName>("getFontName")
        .method<&T::setFontName>("setFontName", nullable<1>);
}

void bindTextField(Module& lua)
{
    using T = CCTextFieldTTF;
    lua.type<T, CCLabelTTF>("CCTextFieldTTF")
        .function<overload<Text, Text, float>(&T::textFieldWithPlaceHolder)>("textFieldWithPlaceHolder", nullable<1, 2>)
        .function<overload<Text, const CCSize&, CCTextAlignment, Text, float>(&T::textFieldWithPlaceHolder)>(
            "textFieldWithPlaceHolder", nullable<1, 4>)
        .method<&T::attachWithIME>("attachWithIME")
        .method<&T::detachWithIME>("detachWithIME")
        .method<&T::getCharCount>("getCharCount")
        .method<&T::getColorSpaceHolder>("getColorSpaceHolder")
        .method<&T::setColorSpaceHolder>("setColorSpaceHolder")
        .method<&T::setString>("setString", nullable<1>)
        .method<&T::getString>("getString")
        .method<&T::setPlaceHolder>("setPlaceHolder", nullable<1>)
        .method<&T::getPlaceHolder>("getPlaceHolder")
        .method<&T::setSecureTextEntry>("setSecureTextEntry")
        .method<&T::isSecureTextEntry>("isSecureTextEntry");
}

} // namespace

void bindLabels(Module& lua)
{
    bindLabelAtlas(lua);
    bindLabelBMFont(lua);
    bindLabelTTF(lua);
    bindTextField(lua);
}

} // namespace curtain
