#include "bindings/scene/bind_action.h"
#include "scene/drawing/progress_actions.h"
#include "scene/drawing/progress_timer.h"
#include "scene/sprites/sprite.h"

namespace curtain {

void bindProgressTimer(Module& lua)
{
    lua.constant("kCCProgressTimerTypeRadial", kCCProgressTimerTypeRadial)
        .constant("kCCProgressTimerTypeBar", kCCProgressTimerTypeBar);

    using T = CCProgressTimer;
    lua.type<T, CCNode>("CCProgressTimer")
        .function<&T::create>("create", nullable<1>)
        .method("getType", [](const T& timer) { return static_cast<unsigned>(timer.getType()); })
        .method<&T::setType>("setType")
        .method<&T::getPercentage>("getPercentage")
        .method<&T::setPercentage>("setPercentage")
        .method<&T::setReverseProgress>("setReverseProgress")
        .method<&T::getSprite>("getSprite")
        .method<&T::setSprite>("setSprite", nullable<1>)
        .method<&T::isReverseDirection>("isReverseDirection")
        .method<&T::setReverseDirection>("setReverseDirection")
        .method<&T::getMidpoint>("getMidpoint")
        .method<&T::setMidpoint>("setMidpoint")
        .method<&T::getBarChangeRate>("getBarChangeRate")
        .method<&T::setBarChangeRate>("setBarChangeRate");

    bindAction<CCProgressTo>(lua, "CCProgressTo");
    bindAction<CCProgressFromTo>(lua, "CCProgressFromTo");
}

} // namespace curtain
