/*
 * Draws plain shapes with a shared pen. The base class sets blending, colour and line width, calls
 * the subclass's drawShape for the geometry, and then returns the width to 1 for whatever draws
 * lines next. Points are relative to the node's origin.
 */
#include "scene/drawing/shape_nodes.h"

#include "gfx/gl_state.h"
#include "scene/actions/point_array.h"
#include "scene/drawing/primitives.h"

namespace curtain {

void CCShapeNode::draw()
{
    glStateBlendFunc(kCCBlendFuncStraightAlpha);
    primitiveSetColor4F(m_lineColor);
    // GL refuses a width of 0, and draws no line thinner than a pixel.
    glLineWidth(std::max(1.f, m_lineWidth));
    drawShape();
    glLineWidth(1);
}

CCCircleShape* CCCircleShape::create(float radius, bool fill)
{
    auto* circle = makeAutoreleased<CCCircleShape>();
    circle->setRadius(radius);
    circle->setFill(fill);
    return circle;
}

void CCCircleShape::drawShape() const
{
    primitiveCircle(CCPointZero, m_radius, m_angle, m_segments, m_drawLineToCenter, 1, 1, m_fill);
}

CCRectShape* CCRectShape::create(const CCSize& size)
{
    auto* rect = makeAutoreleased<CCRectShape>();
    rect->setSize(size);
    return rect;
}

void CCRectShape::drawShape() const
{
    // Half the size lies on each side of the origin: 40 by 20 runs from (-20, -10) to (20, 10).
    const CCPoint corner(m_size / 2);
    // The solid primitives take their colour as an argument, while the outlines use the one that
    // draw has set.
    if (m_fill)
        primitiveSolidRect(-corner, corner, getLineColor());
    else
        primitiveRect(-corner, corner);
}

CCPointShape* CCPointShape::create()
{
    return makeAutoreleased<CCPointShape>();
}

void CCPointShape::drawShape() const
{
    primitivePoint(CCPointZero);
}

CCPolygonShape* CCPolygonShape::create(const CCPointArray* points)
{
    auto* polygon = makeAutoreleased<CCPolygonShape>();
    // Null leaves the polygon without points.
    if (points)
        polygon->m_points.assign(points->fetchPoints().begin(), points->fetchPoints().end());
    return polygon;
}

void CCPolygonShape::drawShape() const
{
    // Closing matters to the outline alone; a filled polygon ignores m_close.
    if (m_fill)
        primitiveSolidPolygon(m_points, getLineColor());
    else
        primitivePolyline(m_points, m_close);
}

} // namespace curtain
