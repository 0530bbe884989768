#pragma once

#include "base/color.h"
#include "gfx/texture.h"

#include <memory>
#include <optional>

namespace curtain {

struct ClearValues {
    ccColor4F color;
    float depth = 1;
    int stencil = 0;
};

/// Clears those buffers of the current frame buffer that the GL bits name. GL's own clear values stay as they are.
void clearBuffers(GLbitfield buffers, const ClearValues& values = {});

/// A texture that can be drawn into, with its frame buffer. Targets nest, also inside themselves.
class RenderTarget {
public:
    /// A transparent target. The depth-stencil format is 0 or a render buffer's; clipping nodes need
    /// GL_DEPTH24_STENCIL8_OES. Null when the GPU cannot draw into such a texture, or has none of that size.
    /// `padded` rounds the texture's sides, but not its content, up to powers of two.
    static std::unique_ptr<RenderTarget> make(const CCSize& sizeInPixels, CCTexture2DPixelFormat format,
                                              GLenum depthStencilFormat, bool padded = false);

    /// What `begin` was told for the target that is being drawn into. Empty while that is the screen.
    static std::optional<float> currentPixelsPerPoint();

    RenderTarget(const RenderTarget&) = delete;
    /// Ends whatever has been begun.
    ~RenderTarget();

    CCTexture2D* texture() const { return m_texture; }
    // Of the content, in pixels.
    int width() const { return m_width; }
    int height() const { return m_height; }

    /// Drawing goes to the texture's content from now on, free of any clipping that is under way. The caller sets
    /// the matrices, and says here what they make of a point so that a ScissorClip can follow.
    void begin(float pixelsPerPoint);

    /// Brings back the frame buffer, viewport, clipping and matrices that the last `begin` found, which also ends the
    /// targets begun since. Without a `begin` it does nothing.
    void end();

    /// The content as 8-bit RGBA, with the bottom row first.
    Bytes readPixels();

private:
    RenderTarget() = default;

    bool attach(GLenum depthStencilFormat);

    Ref<CCTexture2D> m_texture;
    int m_width = 0;
    int m_height = 0;
    GlRenderbuffer m_depthStencil;
    GlFramebuffer m_framebuffer;
    unsigned m_timesBegun = 0;
};

} // namespace curtain
