#pragma once

// Nodes that each draw one plain shape around their origin. They have no content size.

#include "stage/node.h"

#include <vector>

namespace curtain {

class CCPointArray;

/// The pen that the shapes share. A filled shape is filled with the line colour.
class CCShapeNode : public CCNode {
public:
    const ccColor4F& getLineColor() const { return m_lineColor; }
    void setLineColor(const ccColor4F& color) { m_lineColor = color; }
    /// In pixels, whatever the node's scale.
    float getLineWidth() const { return m_lineWidth; }
    void setLineWidth(float width) { m_lineWidth = width; }

    // OpenGL ES has no stipple, so these are only stored.
    std::uint16_t getLineStipple() const { return m_lineStipple; }
    void setLineStipple(int pattern) { m_lineStipple = static_cast<std::uint16_t>(pattern); }
    bool isLineStippleEnabled() const { return m_lineStippleEnabled; }
    void setLineStippleEnabled(bool enabled) { m_lineStippleEnabled = enabled; }

    void draw() override;

protected:
    /// Draws primitives, for which the colour and the width are set.
    virtual void drawShape() const = 0;

private:
    ccColor4F m_lineColor{0, 0, 0, 1};
    float m_lineWidth = 1;
    std::uint16_t m_lineStipple = 0xFFFF;
    bool m_lineStippleEnabled = false;
};

class CCCircleShape : public CCShapeNode {
public:
    static CCCircleShape* create(float radius, bool fill = false);

    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    /// Where the outline starts and the line to the centre runs, in radians.
    float getAngle() const { return m_angle; }
    void setAngle(float angle) { m_angle = angle; }
    unsigned getSegments() const { return m_segments; }
    void setSegments(unsigned segments) { m_segments = segments; }
    bool isDrawLineToCenter() const { return m_drawLineToCenter; }
    void setDrawLineToCenter(bool draws) { m_drawLineToCenter = draws; }
    bool isFill() const { return m_fill; }
    void setFill(bool fill) { m_fill = fill; }

private:
    void drawShape() const override;

    float m_radius = 0;
    float m_angle = 0;
    unsigned m_segments = 32;
    bool m_drawLineToCenter = false;
    bool m_fill = false;
};

class CCRectShape : public CCShapeNode {
public:
    static CCRectShape* create(const CCSize& size);

    const CCSize& getSize() const { return m_size; }
    void setSize(const CCSize& size) { m_size = size; }
    bool isFill() const { return m_fill; }
    void setFill(bool fill) { m_fill = fill; }

private:
    void drawShape() const override;

    CCSize m_size;
    bool m_fill = false;
};

class CCPointShape : public CCShapeNode {
public:
    static CCPointShape* create();

private:
    void drawShape() const override;
};

class CCPolygonShape : public CCShapeNode {
public:
    /// Copies the points.
    static CCPolygonShape* create(const CCPointArray* points);

    bool isFill() const { return m_fill; }
    void setFill(bool fill) { m_fill = fill; }
    /// Whether the outline goes back from the last point to the first.
    bool isClose() const { return m_close; }
    void setClose(bool close) { m_close = close; }

private:
    void drawShape() const override;

    std::vector<CCPoint> m_points;
    bool m_fill = false;
    bool m_close = false;
};

} // namespace curtain
