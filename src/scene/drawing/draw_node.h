#pragma once

#include "gfx/quad.h"
#include "stage/node.h"
#include "stage/protocols.h"

#include <span>
#include <vector>

namespace curtain {

/// Collects dots, segments and polygons until it is cleared, and draws them all in one call.
class CCDrawNode : public CCNode, public CCBlendProtocol {
public:
    static CCDrawNode* create();

    bool init() override;

    void drawDot(const CCPoint& position, float radius, const ccColor4F& color);
    /// With round ends.
    void drawSegment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& color);
    /// The polygon has to be convex, and the border reaches its width to either side of the outline.
    /// Two points have only a border, and fewer are ignored.
    void drawPolygon(std::span<const CCPoint> points, const ccColor4F& fillColor, float borderWidth,
                     const ccColor4F& borderColor);
    void clear();

    void setBlendFunc(const ccBlendFunc& blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() const override { return m_blendFunc; }

    void draw() override;

private:
    /// The shader keeps what lies inside the unit circle of `disc`, which is what rounds dots and ends.
    struct Corner {
        CCPoint position;
        CCPoint disc;
    };

    void addTriangle(const Corner& a, const Corner& b, const Corner& c, const ccColor4F& color);
    /// The corners go round the quadrilateral.
    void addQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, const ccColor4F& color);

    std::vector<ccQuadVertex> m_vertices;
    GlBuffer m_buffer;
    bool m_dirty = false;
    ccBlendFunc m_blendFunc;
};

} // namespace curtain
