/*
 * Registers the shape nodes and CCDrawNode with the script module, so that Lua code can create and
 * change them. bindShapes is the entry point and runs CCShapeNode first, because the circle,
 * rectangle, point and polygon types name it as their base. The quoted names are what scripts
 * call: renaming a C++ member leaves scripts alone, while changing a string breaks them.
 * CCDrawNode derives from CCNode instead, and its drawPolygon goes through a wrapper that checks
 * the points.
 */
#include "scene/actions/point_array.h"
#include "scene/drawing/draw_node.h"
#include "scene/drawing/shape_nodes.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

void bindShapeNode(Module& lua)
{
    using T = CCShapeNode;
    lua.type<T, CCNode>("CCShapeNode")
        .method<&T::getLineColor>("getLineColor")
        .method<&T::setLineColor>("setLineColor")
        .method<&T::getLineWidth>("getLineWidth")
        .method<&T::setLineWidth>("setLineWidth")
        .method<&T::getLineStipple>("getLineStipple")
        .method<&T::setLineStipple>("setLineStipple")
        .method<&T::isLineStippleEnabled>("isLineStippleEnabled")
        .method<&T::setLineStippleEnabled>("setLineStippleEnabled");
}

void bindCircleShape(Module& lua)
{
    using T = CCCircleShape;
    // Two forms of create share one name. A pointer to T::create carries no C++ default arguments,
    // so the lambda is what lets a script pass the radius alone.
    lua.type<T, CCShapeNode>("CCCircleShape")
        .function<&T::create>("create")
        .function("create", [](float radius) { return T::create(radius); })
        .method<&T::getRadius>("getRadius")
        .method<&T::setRadius>("setRadius")
        .method<&T::getAngle>("getAngle")
        .method<&T::setAngle>("setAngle")
        .method<&T::getSegments>("getSegments")
        .method<&T::setSegments>("setSegments")
        .method<&T::isDrawLineToCenter>("isDrawLineToCenter")
        .method<&T::setDrawLineToCenter>("setDrawLineToCenter")
        .method<&T::isFill>("isFill")
        .method<&T::setFill>("setFill");
}

void bindRectShape(Module& lua)
{
    using T = CCRectShape;
    lua.type<T, CCShapeNode>("CCRectShape")
        .function<&T::create>("create")
        .method<&T::getSize>("getSize")
        .method<&T::setSize>("setSize")
        .method<&T::isFill>("isFill")
        .method<&T::setFill>("setFill");
}

void bindPolygonShape(Module& lua)
{
    using T = CCPolygonShape;
    lua.type<T, CCShapeNode>("CCPolygonShape")
        .function<&T::create>("create")
        .method<&T::isFill>("isFill")
        .method<&T::setFill>("setFill")
        .method<&T::isClose>("isClose")
        .method<&T::setClose>("setClose");
}

/// The point that a script passes is the first of a run, such as a CCPointArray's `fetchPoints` makes.
void drawPolygon(CCDrawNode& node, const CCPoint* /*first*/, unsigned count, const ccColor4F& fillColor,
                 float borderWidth, const ccColor4F& borderColor, lua_State* L)
{
    // Self is at index 1 of the Lua stack, so the points start at index 2. They are read again as
    // a run because a bare CCPoint pointer can't tell how many points follow it.
    const std::span<const CCPoint> run = toRun<CCPoint>(L, 2);
    ensure(count >= 2, "a polygon needs at least 2 points.");
    // run.first(count) requires count to lie within the run, so this check has to come before it.
    // With 4 points given, a count of 3 draws the first three and a count of 5 fails here.
    ensure(count <= run.size(), "the count is more than the points that were given.");
    node.drawPolygon(run.first(count), fillColor, borderWidth, borderColor);
}

void bindDrawNode(Module& lua)
{
    using T = CCDrawNode;
    lua.type<T, CCNode>("CCDrawNode")
        .function<&T::create>("create")
        .method<&T::drawDot>("drawDot")
        .method<&T::drawSegment>("drawSegment")
        .method<&drawPolygon>("drawPolygon")
        .method<&T::clear>("clear")
        .method<&T::getBlendFunc>("getBlendFunc")
        .method<&T::setBlendFunc>("setBlendFunc");
}

} // namespace

void bindShapes(Module& lua)
{
    bindShapeNode(lua);
    bindCircleShape(lua);
    bindRectShape(lua);
    lua.type<CCPointShape, CCShapeNode>("CCPointShape").function<&CCPointShape::create>("create");
    bindPolygonShape(lua);
    bindDrawNode(lua);
}

} // namespace curtain
