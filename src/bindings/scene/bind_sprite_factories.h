#pragma once

#include "gfx/sprite_frame.h"
#include "scene/sprites/sprite_factories.h"
#include "script/binder/module.h"

namespace curtain {

/// The factories of a class that derives from WithSpriteFactories.
template <class T>
ScriptClass<T> bindSpriteFactories(ScriptClass<T> type)
{
    using Text = const std::string&;
    using Rect = const CCRect&;
    return type.template function<overload<Text, Rect>(&T::create)>("create", nullable<1>, constant<2>)
        .template function<overload<Text>(&T::create)>("create", nullable<1>)
        .template function<overload<>(&T::create)>("create")
        .template function<overload<CCTexture2D*, Rect>(&T::createWithTexture)>("createWithTexture", nullable<1>,
                                                                                constant<2>)
        .template function<overload<CCTexture2D*>(&T::createWithTexture)>("createWithTexture", nullable<1>)
        .template function<&T::createWithSpriteFrame>("createWithSpriteFrame", nullable<1>)
        .template function<&T::createWithSpriteFrameName>("createWithSpriteFrameName", nullable<1>);
}

} // namespace curtain
