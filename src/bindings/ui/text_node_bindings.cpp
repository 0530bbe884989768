/*
 * Registers three text nodes with the script module: a rich text, a stroked label and a text
 * field. bindTextNodes runs one private binder per class, and each binder chains its entries onto
 * the class that lua.type returns. Creation functions whose native argument order differs from the
 * script's go through small lambdas, while the other entries bind the native member directly.
 */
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
    // Scripts pass the size second, the native function takes it last. A call ("Hi", 24, "Arial",
    // red) becomes createWithString("Hi", "Arial", red, 24). The option numbers follow the script
    // order: 1 is the text, 3 the font and 4 the colour.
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

void bindCursorTextField(Module& lua)
{
    using T = CursorTextField;
    // Every entry of this class carries noSurplus and every setter is also chained, unlike in the
    // two classes above. Where reported() is used, it repeats the script name, so a rename has to
    // change both strings.
    lua.type<T, CCTextFieldTTF>("CursorTextField")
        .relaxed()
        .function<&T::create>("create", nullable<1>, noSurplus)
        .function<&T::createWithPlaceHolder>("createWithPlaceHolder", nullable<1, 2>, noSurplus,
                                             reported("createWithPlaceHolder"))
        .method<&T::setColor>("setColor", chained, noSurplus, reported("setColor"))
        .method<&T::getDesignedSize>("getDesignedSize", noSurplus)
        .method<&T::setDesignedSize>("setDesignedSize", chained, noSurplus)
        .method<&T::getMaxLength>("getMaxLength", noSurplus)
        .method<&T::setMaxLength>("setMaxLength", chained, noSurplus)
        .method<&T::isPassword>("isPassword", noSurplus)
        .method<&T::setPassword>("setPassword", chained, noSurplus)
        .method<&T::getRect>("getRect", noSurplus)
        .method<&T::setString>("setString", nullable<1>, chained, noSurplus);
}

} // namespace

void bindTextNodes(Module& lua)
{
    bindRichText(lua);
    bindStrokeLabel(lua);
    bindCursorTextField(lua);
}

} // namespace curtain
