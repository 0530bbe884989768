#pragma once

// The few figures that the director shares with code that draws below it. Main thread only.

namespace curtain {

struct RenderStats {
    /// Pixels of a texture for each point.
    float contentScale = 1;
    /// GL draw calls since the statistics last took the count.
    unsigned drawCalls = 0;
    /// What shaders get as their time: the frames drawn so far, times the animation interval.
    float shaderTime = 0;
};

inline constinit RenderStats renderStats;

inline float contentScaleFactor()
{
    return renderStats.contentScale;
}

inline void countDrawCalls(unsigned count = 1)
{
    renderStats.drawCalls += count;
}

} // namespace curtain
