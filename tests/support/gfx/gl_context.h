#pragma once

// Drawing in a test: a headless GL context, and reading back what was drawn.

#include "base/color.h"
#include "platform/window.h"

namespace curtain::test {

/// A headless window, cleared to black, whose matrices make one unit one pixel from the bottom left corner.
class GlContext {
public:
    explicit GlContext(platform::PixelSize size = {64, 64});

    /// Fails the test if a GL error is pending.
    ~GlContext();

    platform::Window& window() { return m_window; }

    void clear(const ccColor4F& color = {0, 0, 0, 1});

private:
    platform::Window m_window;
};

// One pixel of the bound framebuffer, counted from the bottom left corner as the engine counts.
ccColor3B pixelAt(int x, int y);
ccColor4B pixelWithAlphaAt(int x, int y);

} // namespace curtain::test
