#include "support/gfx/gl_context.h"

#include "gfx/gl_state.h"
#include "gfx/matrix_stack.h"
#include "gfx/purge_hooks.h"
#include "gfx/render_stats.h"

#include <gtest/gtest.h>

namespace curtain::test {

GlContext::GlContext(platform::PixelSize size)
    : m_window({.size = size, .headless = true})
{
    // As a new director starts them, whatever the test before set.
    renderStats = {};
    glStateInvalidateCache();
    matrixStackSelectMode(MatrixMode::Projection);
    matrixStackLoad(mat4Orthographic(0, size.width, 0, size.height, -1024, 1024));
    matrixStackSelectMode(MatrixMode::ModelView);
    clear();
}

GlContext::~GlContext()
{
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // The caches hold names of this context, which would mean something else in the next.
    runPurgeHooks(Purge::ShutDown);
    renderStats = {};
}

void GlContext::clear(const ccColor4F& color)
{
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

ccColor4B pixelWithAlphaAt(int x, int y)
{
    ccColor4B color;
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &color);
    return color;
}

ccColor3B pixelAt(int x, int y)
{
    const ccColor4B color = pixelWithAlphaAt(x, y);
    return {color.r, color.g, color.b};
}

} // namespace curtain::test
