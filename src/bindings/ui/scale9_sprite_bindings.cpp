/*
 * Binds the nine-part sprite with its factories, insets, sizes and colour settings, all in one
 * chain on the class, which has CCNode as its base.
 */
#include "gfx/sprite_frame.h"
#include "script/binder/module.h"
#include "ui/controls/scale9_sprite.h"

namespace curtain {

void bindScale9Sprite(Module& lua)
{
    using T = CCScale9Sprite;
    using Text = const std::string&;
    using Rect = const CCRect&;
    // Scripts see one create that takes 0, 1, 2 or 3 arguments. A function pointer must name the
    // full parameter list and carries no default arguments, so the shorter calls go through
    // lambdas: create(file) and create(file, rect) leave the rest to C++. createWithSpriteFrame is
    // bound twice for the same reason, first with the frame alone and then in full. The factories
    // mark their first argument as nullable, except createWithInsets, which marks its second, and
    // the create without arguments. The rectangles are not marked.
    lua.type<T, CCNode>("CCScale9Sprite")
        .function<overload<>(&T::create)>("create")
        .function(
            "create", [](Text file) { return T::create(file); }, nullable<1>)
        .function(
            "create", [](Text file, Rect rect) { return T::create(file, rect); }, nullable<1>)
        .function<overload<Text, Rect, Rect>(&T::create)>("create", nullable<1>)
        .function<&T::createWithInsets>("createWithInsets", nullable<2>)
        .function(
            "createWithSpriteFrame", [](CCSpriteFrame* frame) { return T::createWithSpriteFrame(frame); }, nullable<1>)
        .function<&T::createWithSpriteFrame>("createWithSpriteFrame", nullable<1>)
        .function<overload<Text>(&T::createWithSpriteFrameName)>("createWithSpriteFrameName", nullable<1>)
        .function<overload<Text, Rect>(&T::createWithSpriteFrameName)>("createWithSpriteFrameName", nullable<1>)
        .method<&T::resizableSpriteWithCapInsets>("resizableSpriteWithCapInsets")
        .method<&T::setSpriteFrame>("setSpriteFrame", nullable<1>)
        .method<&T::getOriginalSize>("getOriginalSize")
        .method<&T::getPreferredSize>("getPreferredSize")
        .method<&T::setPreferredSize>("setPreferredSize")
        .method<&T::setContentSize>("setContentSize")
        .method<&T::getCapInsets>("getCapInsets")
        .method<&T::setCapInsets>("setCapInsets")
        .method<&T::getInsetLeft>("getInsetLeft")
        .method<&T::setInsetLeft>("setInsetLeft")
        .method<&T::getInsetTop>("getInsetTop")
        .method<&T::setInsetTop>("setInsetTop")
        .method<&T::getInsetRight>("getInsetRight")
        .method<&T::setInsetRight>("setInsetRight")
        .method<&T::getInsetBottom>("getInsetBottom")
        .method<&T::setInsetBottom>("setInsetBottom")
        .method<&T::setOpacityModifyRGB>("setOpacityModifyRGB")
        .method<&T::isOpacityModifyRGB>("isOpacityModifyRGB")
        .method<&T::setOpacity>("setOpacity")
        .method<&T::getOpacity>("getOpacity")
        .method<&T::setColor>("setColor")
        .method<&T::getColor>("getColor")
        .method<&T::setBlendFunc>("setBlendFunc")
        .method<&T::getBlendFunc>("getBlendFunc");
}

} // namespace curtain
