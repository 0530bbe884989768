/*
 * Redirects drawing into a texture and afterwards brings back the state it found. All targets
 * share one stack of passes: begin pushes a pass with a snapshot of the surroundings, and end
 * restores and pops down to the target's own latest pass. Each target's m_timesBegun equals the
 * number of its passes on that stack, which tells end whether there is anything to pop. Setting up
 * a target and reading its pixels go through the same begin and end.
 */
#include "scene/drawing/render_target.h"

#include "gfx/configuration.h"
#include "gfx/matrix_stack.h"
#include "gfx/purge_hooks.h"
#include "gfx/texture_upload.h"
#include "scene/drawing/saved_gl_state.h"

#include <algorithm>
#include <array>
#include <bit>

namespace curtain {

namespace {

constexpr GLbitfield kAllBuffers = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
constexpr GLenum kDepthStencilFormats[] = {0, GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT24_OES, GL_DEPTH24_STENCIL8_OES};

/// What drawing into a target changes, as it is when this is made.
class Surroundings {
public:
    // Leaves ModelView selected, whichever matrix mode was selected before.
    void restore() const
    {
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        std::apply(glViewport, m_viewport);
        glSetEnabled(GL_SCISSOR_TEST, m_scissorTest);
        glSetEnabled(GL_STENCIL_TEST, m_stencilTest);
        glStencilMask(m_stencilWriteMask);
        matrixStackSelectMode(MatrixMode::Projection);
        matrixStackLoad(m_projection);
        matrixStackSelectMode(MatrixMode::ModelView);
        matrixStackLoad(m_modelView);
    }

private:
    GLint m_framebuffer = glInteger(GL_FRAMEBUFFER_BINDING);
    std::array<GLint, 4> m_viewport = glBox(GL_VIEWPORT);
    bool m_scissorTest = glIsEnabled(GL_SCISSOR_TEST);
    bool m_stencilTest = glIsEnabled(GL_STENCIL_TEST);
    GLint m_stencilWriteMask = glInteger(GL_STENCIL_WRITEMASK);
    Mat4 m_projection = matrixStackGetMatrix(MatrixMode::Projection);
    Mat4 m_modelView = matrixStackGetMatrix(MatrixMode::ModelView);
};

/// One `begin` that has not been ended.
struct Pass {
    RenderTarget* target;
    float pixelsPerPoint;
    Surroundings before;
};

constinit std::vector<Pass> passes;

void endAllPasses()
{
    // The innermost pass belongs to the target that is asked, so each call pops exactly one pass
    // and the loop finishes.
    while (!passes.empty())
        passes.back().target->end();
}

void setClearValues(const ClearValues& values)
{
    glClearColor(values.color.r, values.color.g, values.color.b, values.color.a);
    glClearDepthf(values.depth);
    glClearStencil(values.stencil);
}

ClearValues currentClearValues()
{
    GLfloat color[4] = {};
    GLfloat depth = 1;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, color);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    return {{color[0], color[1], color[2], color[3]}, depth, glInteger(GL_STENCIL_CLEAR_VALUE)};
}

} // namespace

void clearBuffers(GLbitfield buffers, const ClearValues& values)
{
    const ClearValues before = currentClearValues();
    setClearValues(values);
    // GL rejects the whole call if an unknown bit is set, so other bits are masked off.
    glClear(buffers & kAllBuffers);
    setClearValues(before);
}

std::unique_ptr<RenderTarget> RenderTarget::make(const CCSize& sizeInPixels, CCTexture2DPixelFormat format,
                                                 GLenum depthStencilFormat, bool padded)
{
    const auto width = saturate<unsigned>(sizeInPixels.width);
    const auto height = saturate<unsigned>(sizeInPixels.height);
    if (!fitsInTexture(width, height) || std::ranges::count(kDepthStencilFormats, depthStencilFormat) == 0)
        return nullptr;
    // A side of 600 pixels becomes 1024 when padding is asked for or the GPU needs powers of two.
    // m_width and m_height keep the unpadded size.
    const auto side = [&](unsigned pixels) {
        return padded || !gpuInfo().supportsNPOT() ? std::bit_ceil(pixels) : pixels;
    };

    std::unique_ptr<RenderTarget> target(new RenderTarget);
    target->m_width = static_cast<int>(width);
    target->m_height = static_cast<int>(height);
    target->m_texture = makeRef<CCTexture2D>();
    if (!target->m_texture->initWithData({}, format, side(width), side(height), sizeInPixels)
        || !target->attach(depthStencilFormat))
        return nullptr;
    return target;
}

bool RenderTarget::attach(GLenum depthStencilFormat)
{
    m_framebuffer = GlFramebuffer::make();
    // Binds the new frame buffer and remembers the old one. The scale is not read before the
    // matching end.
    begin(1);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->getName(), 0);
    if (depthStencilFormat) {
        // The render buffer binding is not part of Surroundings, so it is saved and put back here.
        const GLint boundBefore = glInteger(GL_RENDERBUFFER_BINDING);
        m_depthStencil = GlRenderbuffer::make();
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
        // Uses the texture's padded size, not the content's, since OpenGL ES 2 wants all
        // attachments to be equally large.
        glRenderbufferStorage(GL_RENDERBUFFER, depthStencilFormat, m_texture->getPixelsWide(),
                              m_texture->getPixelsHigh());
        glBindRenderbuffer(GL_RENDERBUFFER, boundBefore);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
        // The packed format holds both depth and stencil, so one buffer is attached at both
        // points.
        if (depthStencilFormat == GL_DEPTH24_STENCIL8_OES)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
    }
    // A new render buffer's content is undefined until it is cleared, and GL refuses to clear an
    // incomplete frame buffer.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete)
        clearBuffers(kAllBuffers);
    end();
    addPurgeHook(Purge::ShutDown, PurgeOrder::Primitives, endAllPasses);
    return complete;
}

RenderTarget::~RenderTarget()
{
    // Passes point to their target without owning it, so none may stay on the stack. Each end
    // removes one pass of this target, and those above it.
    while (m_timesBegun > 0)
        end();
}

std::optional<float> RenderTarget::currentPixelsPerPoint()
{
    return passes.empty() ? std::nullopt : std::optional(passes.back().pixelsPerPoint);
}

void RenderTarget::begin(float pixelsPerPoint)
{
    // The empty braces build the Surroundings, which read GL's state at that moment. The push must
    // therefore precede the calls below, or end would restore this target's own settings.
    passes.push_back({this, pixelsPerPoint, {}});
    ++m_timesBegun;
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, width(), height());
    // glClear obeys the scissor box and the stencil write mask, so leftovers of either would keep
    // parts of the target from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(~0u);
}

void RenderTarget::end()
{
    // If one target begins and then a second, ending the first restores the second's surroundings
    // and then its own. The second's count drops too, so its later end does nothing. A count of 0
    // skips the loop, and the pop comes last because the body still refers to the pass.
    for (bool ended = m_timesBegun == 0; !ended; passes.pop_back()) {
        const Pass& pass = passes.back();
        pass.before.restore();
        --pass.target->m_timesBegun;
        ended = pass.target == this;
    }
}

Bytes RenderTarget::readPixels()
{
    Bytes pixels(std::size_t{4} * width() * height());
    begin(1);
    // With an alignment of 8, a row of 3 pixels would take 16 bytes instead of 12 and overrun the
    // buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    end();
    return pixels;
}

} // namespace curtain
