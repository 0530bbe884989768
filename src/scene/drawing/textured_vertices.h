/*
 * Submits a span of quad vertices as a single glDrawArrays call. Blend function, texture,
 * attributes and pointers are set first because the draw reads them, and the caller's program must
 * already be in use.
 */
#pragma once

#include "gfx/gl_state.h"
#include "gfx/quad.h"
#include "gfx/render_stats.h"
#include "gfx/texture.h"

#include <span>

namespace curtain {

/// One draw call from memory, with the current program.
inline void drawTexturedVertices(GLenum mode, std::span<const ccQuadVertex> vertices, const CCTexture2D& texture,
                                 const ccBlendFunc& blendFunc)
{
    glStateBlendFunc(blendFunc);
    glStateBindTexture2D(texture.getName());
    glStateEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    setQuadVertexPointers(vertices.data());
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    countDrawCalls();
}

} // namespace curtain
