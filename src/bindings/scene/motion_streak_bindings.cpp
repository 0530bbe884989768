#include "gfx/texture.h"
#include "scene/drawing/motion_streak.h"
#include "script/binder/module.h"

namespace curtain {

void bindMotionStreak(Module& lua)
{
    using T = CCMotionStreak;
    lua.type<T, CCNode>("CCMotionStreak")
        .function<overload<float, float, float, const ccColor3B&, CCTexture2D*>(&T::create)>("create", nullable<5>)
        .function<overload<float, float, float, const ccColor3B&, const std::string&>(&T::create)>("create")
        .method<&T::tintWithColor>("tintWithColor")
        .method<&T::reset>("reset")
        .method<&T::isFastMode>("isFastMode")
        .method<&T::setFastMode>("setFastMode")
        .method<&T::isStartingPositionInitialized>("isStartingPositionInitialized")
        .method<&T::setStartingPositionInitialized>("setStartingPositionInitialized")
        .method<&T::setTexture>("setTexture", nullable<1>)
        .method<&T::getTexture>("getTexture")
        .method<&T::setBlendFunc>("setBlendFunc")
        .method<&T::getBlendFunc>("getBlendFunc");
}

} // namespace curtain
