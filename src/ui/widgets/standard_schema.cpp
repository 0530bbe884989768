// The classes and properties that every file of nodes may use. Keep docs/widget-files.md in step.

#include "ui/widgets/button.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/node_schema.h"
#include "ui/widgets/page_view.h"
#include "ui/widgets/picture_widgets.h"
#include "ui/widgets/rich_text.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/text_field.h"

namespace curtain::ui {

namespace {

// Load is part of the template, so each use below is a plain function of widget and value, the
// form that add() takes. Plain text is a file's path, and an object names a sprite frame:
// "ball.png" loads a file and {"frame": "ball"} a frame.
template <auto Load, class T>
void loadPicture(T& widget, const JsonValue& picture)
{
    if (picture.isText())
        (widget.*Load)(picture.path(), TextureType::File);
    else
        (widget.*Load)(picture["frame"].as<std::string>(), TextureType::SpriteFrame);
}

// A factory rather than a setter: the picture decides which create function makes the sprite, and
// without one the sprite starts empty. The value has the same two forms as in loadPicture().
Ref<CCNode> makeSprite(const JsonValue& description)
{
    const std::optional<JsonValue> picture = description.find("texture");
    if (!picture)
        return CCSprite::create();
    return picture->isText() ? CCSprite::create(picture->path())
                             : CCSprite::createWithSpriteFrameName((*picture)["frame"].as<std::string>());
}

// Shared by both kinds of layout parameter: makes one, fills in the margin they have in common and
// hands it to the widget. The caller sets the rest through the returned pointer, which it does not
// own.
template <class Parameter>
Parameter* addParameter(Widget& widget, const JsonValue& description)
{
    Parameter* parameter = Parameter::create();
    if (const std::optional<JsonValue> margin = description.find("margin")) {
        // The order is left, top, right, bottom, and a side that is left out counts as 0: {"left":
        // 10} gives 10, 0, 0, 0.
        parameter->setMargin(
            {margin->get("left", 0.f), margin->get("top", 0.f), margin->get("right", 0.f), margin->get("bottom", 0.f)});
    }
    widget.setLayoutParameter(parameter);
    return parameter;
}

void setLinearParameter(Widget& widget, const JsonValue& description)
{
    auto* parameter = addParameter<LinearLayoutParameter>(widget, description);
    parameter->setGravity(description.get("gravity", LinearGravity::None));
}

void setRelativeParameter(Widget& widget, const JsonValue& description)
{
    auto* parameter = addParameter<RelativeLayoutParameter>(widget, description);
    parameter->setAlign(description.get("align", RelativeAlign::None));
    // The type is spelled out because the default alone is a character array and not a
    // std::string.
    parameter->setRelativeName(description.get<std::string>("relativeName", ""));
    parameter->setRelativeToWidgetName(description.get<std::string>("relativeToWidgetName", ""));
}

void setCharMap(LabelAtlas& label, const JsonValue& map)
{
    // The font is described in one call, so the four entries come as one object instead of four
    // properties. None of them has a default.
    label.setProperty("", map["file"].path(), map["itemWidth"].as<int>(), map["itemHeight"].as<int>(),
                      map["firstCharacter"].as<std::string>());
}

void addRichElements(RichText& text, const JsonValue& list)
{
    for (const JsonValue& element : list.items()) {
        const int tag = element.get("tag", 0);
        const ccColor3B color = element.get("color", ccWHITE);
        // The default 255 is an int, so the type is named to read a byte.
        const auto opacity = element.get<std::uint8_t>("opacity", 255);
        // An image entry decides the kind. Where an element has both an image and a text, the text
        // is not read.
        if (const std::optional<JsonValue> image = element.find("image")) {
            text.pushBackElement(RichElementImage::create(tag, color, opacity, image->path()));
        } else {
            text.pushBackElement(RichElementText::create(tag, color, opacity, element["text"].as<std::string>(),
                                                         element.get<std::string>("fontName", ""),
                                                         element["fontSize"].as<float>()));
        }
    }
}

void addNodes(NodeSchema& schema)
{
    using T = CCNode;
    schema.addClass<T>("CCNode");
    // Position and scale go through lambdas because their setters are overloaded, and a bare
    // member pointer would be ambiguous. The common scale stands ahead of the two single ones, so
    // that a file with a scale of 2 and a scaleX of 3 ends at 3 by 2.
    schema.properties<T>()
        .set<&T::setTag>("tag")
        .set<&T::setZOrder>("zOrder")
        .set<&T::setVisible>("visible")
        .add("position", [](T& node, const JsonValue& value) { node.setPosition(value.as<CCPoint>()); })
        .set<&T::setAnchorPoint>("anchorPoint")
        .set<&T::setContentSize>("contentSize")
        .add("scale", [](T& node, const JsonValue& value) { node.setScale(value.as<float>()); })
        .set<&T::setScaleX>("scaleX")
        .set<&T::setScaleY>("scaleY")
        .set<&T::setRotation>("rotation")
        .set<&T::setSkewX>("skewX")
        .set<&T::setSkewY>("skewY")
        .set<&T::setColor>("color")
        .set<&T::setOpacity>("opacity");

    // The texture is named here because makeSprite() reads it itself and no setter is registered
    // for it.
    schema.addClass("CCSprite", makeSprite, {"texture"});
    schema.properties<CCSprite>().set<&CCSprite::setFlipX>("flipX").set<&CCSprite::setFlipY>("flipY");
}

void addWidget(NodeSchema& schema)
{
    using T = Widget;
    schema.addClass<T>("Widget");
    schema.properties<T>()
        .set<&T::setName>("name")
        .set<&T::setActionTag>("actionTag")
        .set<&T::setEnabled>("enabled")
        .set<&T::setBright>("bright")
        .set<&T::setTouchEnabled>("touchEnabled")
        .set<&T::setFlipX>("flipX")
        .set<&T::setFlipY>("flipY")
        .set<&T::setSize>("size")
        .set<&T::ignoreContentAdaptWithSize>("ignoreContentAdaptWithSize")
        .set<&T::setSizeType>("sizeType")
        .set<&T::setSizePercent>("sizePercent")
        .set<&T::setPositionType>("positionType")
        .set<&T::setPositionPercent>("positionPercent")
        .add("linearLayoutParameter", setLinearParameter)
        .add("relativeLayoutParameter", setRelativeParameter);
}

void addLayouts(NodeSchema& schema)
{
    using T = Layout;
    schema.addClass<T>("Layout");
    schema.properties<T>()
        .set<&T::setLayoutType>("layoutType")
        .set<&T::setClippingEnabled>("clippingEnabled")
        .set<&T::setClippingType>("clippingType")
        .set<&T::setBackGroundColorType>("backGroundColorType")
        .add("backGroundColor",
             [](T& layout, const JsonValue& value) { layout.setBackGroundColor(value.as<ccColor3B>()); })
        .add("backGroundStartColor",
             [](T& layout, const JsonValue& value) {
                 // The gradient's setter takes both colours, so the other one is read back from
                 // the layout. Start and end can thus be given alone or in either order.
                 layout.setBackGroundColor(value.as<ccColor3B>(), layout.getBackGroundEndColor());
             })
        .add("backGroundEndColor",
             [](T& layout, const JsonValue& value) {
                 layout.setBackGroundColor(layout.getBackGroundStartColor(), value.as<ccColor3B>());
             })
        .set<&T::setBackGroundColorOpacity>("backGroundColorOpacity")
        .set<&T::setBackGroundColorVector>("backGroundColorVector")
        .add("backGroundImage", loadPicture<&T::setBackGroundImage, T>)
        .set<&T::setBackGroundImageCapInsets>("backGroundImageCapInsets")
        .set<&T::setBackGroundImageScale9Enabled>("backGroundImageScale9Enabled")
        .set<&T::setBackGroundImageColor>("backGroundImageColor")
        .set<&T::setBackGroundImageOpacity>("backGroundImageOpacity");

    schema.addClass<ScrollView>("ScrollView");
    schema.properties<ScrollView>()
        .set<&ScrollView::setDirection>("direction")
        .set<&ScrollView::setInnerContainerSize>("innerContainerSize")
        .set<&ScrollView::setBounceEnabled>("bounceEnabled")
        .set<&ScrollView::setInertiaScrollEnabled>("inertiaScrollEnabled");

    schema.addClass<ListView>("ListView");
    schema.properties<ListView>().set<&ListView::setGravity>("gravity").set<&ListView::setItemsMargin>("itemsMargin");

    schema.addClass<PageView>("PageView");
}

void addButton(NodeSchema& schema)
{
    using T = Button;
    schema.addClass<T>("Button");
    // Each state's picture is a property of its own, so a file may give some and leave out others.
    schema.properties<T>()
        .add("textureNormal", loadPicture<&T::loadTextureNormal, T>)
        .add("texturePressed", loadPicture<&T::loadTexturePressed, T>)
        .add("textureDisabled", loadPicture<&T::loadTextureDisabled, T>)
        .set<&T::setCapInsets>("capInsets")
        .set<&T::setScale9Enabled>("scale9Enabled")
        .set<&T::setPressedActionEnabled>("pressedActionEnabled")
        .set<&T::setTitleColor>("titleColor")
        .set<&T::setTitleFontName>("titleFontName")
        .set<&T::setTitleFontSize>("titleFontSize")
        .set<&T::setTitleText>("titleText");
}

void addCheckBox(NodeSchema& schema)
{
    using T = CheckBox;
    schema.addClass<T>("CheckBox");
    schema.properties<T>()
        .add("textureBackGround", loadPicture<&T::loadTextureBackGround, T>)
        .add("textureBackGroundSelected", loadPicture<&T::loadTextureBackGroundSelected, T>)
        .add("textureBackGroundDisabled", loadPicture<&T::loadTextureBackGroundDisabled, T>)
        .add("textureFrontCross", loadPicture<&T::loadTextureFrontCross, T>)
        .add("textureFrontCrossDisabled", loadPicture<&T::loadTextureFrontCrossDisabled, T>)
        .set<&T::setSelectedState>("selectedState");
}

void addSlider(NodeSchema& schema)
{
    using T = Slider;
    schema.addClass<T>("Slider");
    // The cap insets and the nine-slice switch go to both bars at once. A percentage of 150 is
    // clamped to 100, and the listener is not told, as the value does not come from a finger.
    schema.properties<T>()
        .add("barTexture", loadPicture<&T::loadBarTexture, T>)
        .add("progressBarTexture", loadPicture<&T::loadProgressBarTexture, T>)
        .add("slidBallTextureNormal", loadPicture<&T::loadSlidBallTextureNormal, T>)
        .add("slidBallTexturePressed", loadPicture<&T::loadSlidBallTexturePressed, T>)
        .add("slidBallTextureDisabled", loadPicture<&T::loadSlidBallTextureDisabled, T>)
        .set<&T::setCapInsets>("capInsets")
        .set<&T::setScale9Enabled>("scale9Enabled")
        .set<&T::setPercent>("percent");
}

void addPictures(NodeSchema& schema)
{
    using T = PictureWidget;
    // PictureWidget has properties but no addClass(), so a file cannot ask for one by name; the
    // properties are there for the classes built on it.
    schema.properties<T>()
        .add("texture", loadPicture<&T::loadTexture, T>)
        .set<&T::setCapInsets>("capInsets")
        .set<&T::setScale9Enabled>("scale9Enabled");

    schema.addClass<ImageView>("ImageView");
    schema.properties<ImageView>().set<&ImageView::setTextureRect>("textureRect");

    schema.addClass<LoadingBar>("LoadingBar");
    schema.properties<LoadingBar>().set<&LoadingBar::setDirection>("direction").set<&LoadingBar::setPercent>("percent");
}

void addTexts(NodeSchema& schema)
{
    schema.addClass<Label>("Label");
    schema.properties<Label>().set<&Label::setTouchScaleChangeEnabled>("touchScaleChangeEnabled");

    // Before the text, so that a password is never shown and the length is kept to.
    schema.addClass<TextField>("TextField");
    // Input::setString() cuts a text as it is set, and setMaxLength() leaves one that is already
    // there alone. With a length of 3 switched on first, "hello" becomes "hel"; the other way
    // round it would stay whole.
    schema.properties<TextField>()
        .set<&TextField::setPlaceHolder>("placeHolder")
        .set<&TextField::setMaxLength>("maxLength")
        .set<&TextField::setMaxLengthEnabled>("maxLengthEnabled")
        .set<&TextField::setPasswordEnabled>("passwordEnabled")
        .set<&TextField::setPasswordStyleText>("passwordStyleText")
        .set<&TextField::setTouchSize>("touchSize")
        .set<&TextField::setTouchAreaEnabled>("touchAreaEnabled");

    using T = SystemFontWidget;
    // TextField is built on SystemFontWidget, so its text comes from here. These must therefore
    // stay below the TextField's properties, or the rules would come too late.
    schema.properties<T>()
        .set<&T::setFontName>("fontName")
        .set<&T::setFontSize>("fontSize")
        .set<&T::setTextAreaSize>("textAreaSize")
        .set<&T::setTextHorizontalAlignment>("textHorizontalAlignment")
        .set<&T::setTextVerticalAlignment>("textVerticalAlignment")
        .set<&T::setText>("text");

    schema.addClass<LabelAtlas>("LabelAtlas");
    // setCharMap() passes a text along with the font, so the string has to be set after it.
    schema.properties<LabelAtlas>().add("charMap", setCharMap).set<&LabelAtlas::setStringValue>("stringValue");

    schema.addClass<LabelBMFont>("LabelBMFont");
    // The font file is read with path(), like the pictures' files, and not as plain text.
    schema.properties<LabelBMFont>()
        .add("fntFile", [](LabelBMFont& label, const JsonValue& file) { label.setFntFile(file.path()); })
        .set<&LabelBMFont::setText>("text");

    schema.addClass<RichText>("RichText");
    schema.properties<RichText>().set<&RichText::setVerticalSpace>("verticalSpace").add("elements", addRichElements);
}

} // namespace

const NodeSchema& NodeSchema::standard()
{
    // A local static is built once, at the first call, even if several threads call together, and
    // is constant from then on.
    static const NodeSchema schema = [] {
        NodeSchema built;
        // Classes and properties are registered in this order, nodes and widgets first. A new
        // group has to be added to this list, or the schema will not know its classes.
        for (const auto add :
             {addNodes, addWidget, addLayouts, addButton, addCheckBox, addSlider, addPictures, addTexts})
            add(built);
        return built;
    }();
    return schema;
}

} // namespace curtain::ui
