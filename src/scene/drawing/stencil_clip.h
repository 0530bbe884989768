#pragma once

#include "gfx/gl.h"

namespace curtain {

/// Confines drawing to a shape until the end of the scope. Nested clips each take one bit of the stencil buffer.
///
///     const StencilClip clip(false, [&] { stencil->visit(); });
///     CCNode::visitContents();
class StencilClip {
public:
    /// `drawShape` draws the shape, which does not show. On a frame buffer without a stencil bit to spare it is not
    /// called, and nothing more is clipped.
    template <class Draw>
    StencilClip(bool inverted, const Draw& drawShape)
        : StencilClip()
    {
        if (!m_bit)
            return;
        beginShape(inverted);
        drawShape();
        beginContent();
    }
    StencilClip(const StencilClip&) = delete;
    ~StencilClip();

private:
    StencilClip();

    void beginShape(bool inverted) const;
    void beginContent() const;

    // GL's state from before.
    bool m_nested = glIsEnabled(GL_STENCIL_TEST);
    GLint m_writeMask = glInteger(GL_STENCIL_WRITEMASK);
    GLint m_function = glInteger(GL_STENCIL_FUNC);
    GLint m_reference = glInteger(GL_STENCIL_REF);
    GLint m_valueMask = glInteger(GL_STENCIL_VALUE_MASK);
    GLint m_onFail = glInteger(GL_STENCIL_FAIL);
    GLint m_onDepthFail = glInteger(GL_STENCIL_PASS_DEPTH_FAIL);
    GLint m_onPass = glInteger(GL_STENCIL_PASS_DEPTH_PASS);

    /// 0 when none was free.
    GLuint m_bit = 0;
};

} // namespace curtain
