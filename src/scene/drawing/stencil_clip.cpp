#include "scene/drawing/stencil_clip.h"

#include "scene/drawing/render_target.h"
#include "scene/drawing/saved_gl_state.h"

#include <bit>

namespace curtain {

StencilClip::StencilClip()
{
    // The clip around this one tests its own bit and no higher one. A render target starts again with the test off.
    const int layer = m_nested ? std::bit_width(static_cast<GLuint>(m_valueMask)) : 0;
    if (layer < glInteger(GL_STENCIL_BITS))
        m_bit = 1u << layer;
}

void StencilClip::beginShape(bool inverted) const
{
    glEnable(GL_STENCIL_TEST);
    glStencilMask(m_bit);
    clearBuffers(GL_STENCIL_BUFFER_BIT, {.color = {}, .stencil = inverted ? static_cast<int>(m_bit) : 0});
    // Every fragment of the shape fails the test, so it marks the bit and reaches neither colour nor depth.
    glStencilFunc(GL_NEVER, m_bit, m_bit);
    glStencilOp(inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
}

void StencilClip::beginContent() const
{
    const GLuint bitAndLower = m_bit | (m_bit - 1);
    glStencilFunc(GL_EQUAL, bitAndLower, bitAndLower);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

StencilClip::~StencilClip()
{
    glStencilFunc(m_function, m_reference, m_valueMask);
    glStencilOp(m_onFail, m_onDepthFail, m_onPass);
    glStencilMask(m_writeMask);
    glSetEnabled(GL_STENCIL_TEST, m_nested);
}

} // namespace curtain
