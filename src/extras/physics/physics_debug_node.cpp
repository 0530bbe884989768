/*
 * Turns Chipmunk's debug drawing into calls on a draw node. On each `draw` the node empties
 * itself, lets the library walk the space and call the free functions below, and then renders what
 * they have collected. Those functions keep no state: the node reaches them as the `void*` that
 * the library hands back.
 */
#include "extras/physics/physics_debug_node.h"

#include "extras/physics/physics_values.h"

#include <algorithm>
#include <vector>

namespace curtain {

using physics::toPoint;

namespace {

using Color = cpSpaceDebugColor;

constexpr float kLineRadius = 0.5f;

CCDrawNode& canvas(void* node)
{
    // The options must hold a `CCDrawNode*`, because a `void*` can only be cast back to the type
    // that it was made from.
    return *static_cast<CCDrawNode*>(node);
}

ccColor4F toColor(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

void drawSegment(cpVect from, cpVect to, Color color, void* node)
{
    canvas(node).drawSegment(toPoint(from), toPoint(to), kLineRadius, toColor(color));
}

void drawDot(cpFloat size, cpVect center, Color color, void* node)
{
    // The library gives a diameter and the node takes a radius, so size 8 becomes radius 4.
    canvas(node).drawDot(toPoint(center), size / 2, toColor(color));
}

void drawCircle(cpVect center, cpFloat angle, cpFloat radius, Color outline, Color fill, void* node)
{
    // A radius of 4 is passed as size 8, which `drawDot` halves again. The line from the centre to
    // the rim shows how far the circle has turned.
    drawDot(2 * radius, center, fill, node);
    drawSegment(center, cpvadd(center, cpvmult(cpvforangle(angle), radius)), outline, node);
}

void drawFatSegment(cpVect from, cpVect to, cpFloat radius, Color /*outline*/, Color fill, void* node)
{
    // The lower limit of 1 keeps a segment of radius 0 visible.
    canvas(node).drawSegment(toPoint(from), toPoint(to), std::max<float>(radius, 1), toColor(fill));
}

void drawPolygon(int count, const cpVect* vertexes, cpFloat /*radius*/, Color outline, Color fill, void* node)
{
    std::vector<CCPoint> points(count);
    // Writing from the back reverses the winding: vertexes 0, 1, 2 are stored as 2, 1, 0. The
    // vector has its full size beforehand, as the transform cannot grow it.
    std::transform(vertexes, vertexes + count, points.rbegin(), toPoint);
    canvas(node).drawPolygon(points, toColor(fill), kLineRadius, toColor(outline));
}

Color colorOf(cpShape* shape, void* /*node*/)
{
    cpBody* body = cpShapeGetBody(shape);
    if (cpBodyGetType(body) == CP_BODY_TYPE_STATIC)
        return {0.5f, 0.5f, 0.5f, 0.8f};
    return cpBodyIsSleeping(body) ? Color{0.2f, 0.3f, 0.8f, 0.8f} : Color{0.8f, 0.2f, 0.2f, 0.8f};
}

} // namespace

CCPhysicsDebugNode* CCPhysicsDebugNode::create(PhysicsSpace& space)
{
    return createWith<CCPhysicsDebugNode>([&](CCPhysicsDebugNode& node) {
        // The node holds the space, so the pointer stays valid even if the world goes first.
        node.m_space = &space;
        return node.init();
    });
}

void CCPhysicsDebugNode::draw()
{
    // The qualified names pick the free functions; inside this method, members of the draw node
    // such as `drawSegment` would hide them.
    cpSpaceDebugDrawOptions options{
        .drawCircle = curtain::drawCircle,
        .drawSegment = curtain::drawSegment,
        .drawFatSegment = drawFatSegment,
        .drawPolygon = curtain::drawPolygon,
        .drawDot = curtain::drawDot,
        .flags = static_cast<cpSpaceDebugDrawFlags>(CP_SPACE_DEBUG_DRAW_SHAPES | CP_SPACE_DEBUG_DRAW_CONSTRAINTS),
        .shapeOutlineColor = {1, 1, 1, 1},
        .colorForShape = colorOf,
        .constraintColor = {0.2f, 0.9f, 0.3f, 1},
        .data = static_cast<CCDrawNode*>(this),
    };
    // Without this, the shapes of earlier frames would pile up.
    clear();
    cpSpaceDebugDraw(m_space->get(), &options);
    CCDrawNode::draw();
}

} // namespace curtain
