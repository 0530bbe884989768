#pragma once

namespace curtain {

/// Gives every director the labels for its statistics: draw calls, seconds per frame and frames per second, from the
/// top down.
void installStatsLabels();

} // namespace curtain
