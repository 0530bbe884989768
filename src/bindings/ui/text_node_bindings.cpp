#include "script/binder/module.h"
#include "ui/text/cursor_text_field.h"
#include "ui/text/rich_text.h"
#include "ui/text/stroke_label.h"

namespace curtain {

namespace {

using Text = const std::string&;

void bindRichText(Module& lua)
{
    using T = KVRichText;
    lua.type<T, CCNode>("KVRichText")
        .function(
            "createWithString",
            [](Text text, float size, Text font, const ccColor3B& color) {
                return T::createWithString(text, font, color, size);
            },
            nullable<1, 3>, constant<4>)
        // Scripts spell it so.
        .function(
            "createWithStringAndMaxWitdh",
            [](Text text, float size, Text font, const ccColor3B& color, int maxWidth) {
                return T::createWithString(text, font, color, size, maxWidth);
            },
            nullable<1, 3>, constant<4>);
}

void bindStrokeLabel(Module& lua)
{
    using T = CStrokeLabel;
    lua.type<T, CCLayer>("CStrokeLabel")
        .function(
            "create",
            [](Text text, Text font, float size, const ccColor3B& color) { return T::create(text, font, color, size); },
            nullable<1, 2>)
        .method<&T::setStroke>("setStroke")
        .method<&T::showStroke>("showStroke")
        .method<&T::setDimensions>("setDimensions")
        .method<&T::setString>("setString", nullable<1>)
        .method<&T::setFont>("setFont", nullable<1>)
        .method<&T::setColor>("setColor");
}

/// The field's setters answer the field, so that scripts can chain them.
template <auto set, class Value>
CursorTextField* chained(CursorTextField& field, Value value)
{
    (field.*set)(value);
    return &field;
}

void bindCursorTextField(Module& lua)
{
    using T = CursorTextField;
    lua.type<T, CCTextFieldTTF>("CursorTextField")
        .function<&T::create>("create", nullable<1>)
        .function<&T::createWithPlaceHolder>("createWithPlaceHolder", nullable<1, 2>)
        .method<&chained<&T::setColor, const ccColor3B&>>("setColor")
        .method<&T::getDesignedSize>("getDesignedSize")
        .method<&chained<&T::setDesignedSize, const CCSize&>>("setDesignedSize")
        .method<&T::getMaxLength>("getMaxLength")
        .method<&chained<&T::setMaxLength, unsigned>>("setMaxLength")
        .method<&T::isPassword>("isPassword")
        .method<&chained<&T::setPassword, bool>>("setPassword")
        .method<&T::getRect>("getRect")
        .method<&chained<&T::setString, Text>>("setString", nullable<1>);
}

} // namespace

void bindTextNodes(Module& lua)
{
    bindRichText(lua);
    bindStrokeLabel(lua);
    bindCursorTextField(lua);
}

} // namespace curtain
