#pragma once

// The vertex records that sprites, labels, particles and tile maps hand to GL, byte for byte.

#include "base/color.h"

namespace curtain {

struct ccQuadVertex {
    float x = 0, y = 0, z = 0;
    ccColor4B color;
    float u = 0, v = 0;

    bool operator==(const ccQuadVertex&) const = default;
};

/// The corners are in the order of a triangle strip.
struct ccTexturedQuad {
    ccQuadVertex topLeft, bottomLeft, topRight, bottomRight;

    void setColor(const ccColor4B& color)
    {
        topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = color;
    }

    /// An upright rectangle at depth 0.
    void setCorners(float left, float bottom, float right, float top)
    {
        topLeft.x = bottomLeft.x = left;
        topRight.x = bottomRight.x = right;
        topLeft.y = topRight.y = top;
        bottomLeft.y = bottomRight.y = bottom;
        topLeft.z = bottomLeft.z = topRight.z = bottomRight.z = 0;
    }

    /// An upright rectangle of the texture, whose top row is at 0.
    void setTextureCoords(float left, float bottom, float right, float top)
    {
        topLeft.u = bottomLeft.u = left;
        topRight.u = bottomRight.u = right;
        topLeft.v = topRight.v = top;
        bottomLeft.v = bottomRight.v = bottom;
    }

    bool operator==(const ccTexturedQuad&) const = default;
};

static_assert(sizeof(ccQuadVertex) == 24 && sizeof(ccTexturedQuad) == 96);

/// Points the position, colour and texture-coordinate attributes at vertices: at an address, or, while a vertex buffer
/// is bound, at an offset into it.
void setQuadVertexPointers(const void* vertices);

} // namespace curtain
