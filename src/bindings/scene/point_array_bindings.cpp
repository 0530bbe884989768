#include "scene/actions/point_array.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

std::optional<CCPoint> pointAt(const CCPointArray& points, unsigned index)
{
    return points.count() > 0 ? std::optional(points.get(index)) : std::nullopt;
}

/// One value that reads as the first point and carries the others along, for the functions that draw a run of them.
LuaResults fetchPoints(const CCPointArray& points, lua_State* L)
{
    if (points.count() > 0)
        pushRun(L, points.fetchPoints());
    else
        lua_pushnil(L);
    return {1};
}

} // namespace

void bindPointArray(Module& lua)
{
    using T = CCPointArray;
    lua.type<T, CCObject>("CCPointArray")
        .function<&T::create>("create")
        .method<&T::add>("add")
        .method<&T::insert>("insert")
        .method<&T::replace>("replace")
        .method<&pointAt>("get")
        .method<&T::remove>("remove")
        .method<&T::removeAll>("removeAll")
        .method<&T::count>("count")
        .method<&T::reverse>("reverse")
        .method<&T::reverseInline>("reverseInline")
        .method<&fetchPoints>("fetchPoints");
}

} // namespace curtain
