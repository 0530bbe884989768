#include "bindings/scene/bind_action.h"
#include "scene/actions/color_actions.h"
#include "scene/actions/move_actions.h"
#include "scene/actions/orbit_camera.h"
#include "scene/actions/spline_actions.h"
#include "scene/actions/transform_actions.h"

namespace curtain {

namespace {

void bindMoves(Module& lua)
{
    lua.type<ccBezierConfig>("ccBezierConfig")
        .constructor<>()
        .destructor()
        .field<&ccBezierConfig::endPosition>("endPosition")
        .field<&ccBezierConfig::controlPoint_1>("controlPoint_1")
        .field<&ccBezierConfig::controlPoint_2>("controlPoint_2");

    bindAction<CCMoveBy>(lua, "CCMoveBy");
    bindAction<CCMoveTo, CCMoveBy>(lua, "CCMoveTo");
    bindAction<CCJumpBy>(lua, "CCJumpBy");
    bindAction<CCJumpTo, CCJumpBy>(lua, "CCJumpTo");
    bindAction<CCBezierBy>(lua, "CCBezierBy");
    bindAction<CCBezierTo, CCBezierBy>(lua, "CCBezierTo");
}

void bindSplines(Module& lua)
{
    bindAction<CCCardinalSplineTo>(lua, "CCCardinalSplineTo")
        .method<&CCCardinalSplineTo::getPoints>("getPoints")
        .method<&CCCardinalSplineTo::setPoints>("setPoints", nullable<1>);
    bindAction<CCCardinalSplineBy, CCCardinalSplineTo>(lua, "CCCardinalSplineBy");
    bindAction<CCCatmullRomTo, CCCardinalSplineTo>(lua, "CCCatmullRomTo");
    bindAction<CCCatmullRomBy, CCCardinalSplineBy>(lua, "CCCatmullRomBy");
}

/// An action that is made with one value for both axes, or with one for each.
template <class T, class Base = CCActionInterval>
void bindAxesAction(Module& lua, const char* name)
{
    lua.type<T, Base>(name)
        .template function<overload<float, float>(&T::create)>("create")
        .template function<overload<float, float, float>(&T::create)>("create");
}

void bindTransforms(Module& lua)
{
    bindAxesAction<CCRotateTo>(lua, "CCRotateTo");
    bindAxesAction<CCRotateBy>(lua, "CCRotateBy");
    bindAxesAction<CCScaleTo>(lua, "CCScaleTo");
    bindAxesAction<CCScaleBy, CCScaleTo>(lua, "CCScaleBy");
    bindAction<CCSkewTo>(lua, "CCSkewTo");
    bindAction<CCSkewBy, CCSkewTo>(lua, "CCSkewBy");

    lua.type<CCActionCamera, CCActionInterval>("CCActionCamera");
    bindAction<CCOrbitCamera, CCActionCamera>(lua, "CCOrbitCamera")
        .method<&CCOrbitCamera::sphericalRadius>("sphericalRadius");
}

void bindColorActions(Module& lua)
{
    using Byte = std::uint8_t;
    bindAction<CCBlink>(lua, "CCBlink");
    bindAction<CCFadeIn>(lua, "CCFadeIn");
    bindAction<CCFadeOut>(lua, "CCFadeOut");
    bindAction<CCFadeTo>(lua, "CCFadeTo");
    bindAction<CCTintBy>(lua, "CCTintBy");
    lua.type<CCTintTo, CCActionInterval>("CCTintTo")
        .function<overload<float, const ccColor3B&, const ccColor3B&>(&CCTintTo::create)>("create")
        .function<overload<float, Byte, Byte, Byte>(&CCTintTo::create)>("create");
}

} // namespace

void bindPropertyActions(Module& lua)
{
    bindMoves(lua);
    bindSplines(lua);
    bindTransforms(lua);
    bindColorActions(lua);
}

} // namespace curtain
