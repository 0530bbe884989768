#pragma once

#include "stage/node.h"

namespace curtain {

struct FrameStats {
    float framesPerSecond = 0;
    float secondsPerFrame = 0;
    unsigned drawCalls = 0;
};

/// Shows the director's statistics. The director puts it at the visible origin and draws it over everything else.
class StatsOverlay : public CCNode {
public:
    /// Called about twice a second.
    virtual void show(const FrameStats& stats) = 0;
};

} // namespace curtain
