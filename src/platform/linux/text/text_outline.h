#pragma once

#include "platform/linux/text/handles.h"

namespace curtain::platform {

/// Turns a coverage of glyphs into the coverage of the band within half `width` of their outlines: the outline is
/// taken to pass through each pixel that the glyphs cover in part, and between each pixel that they cover in full and
/// a neighbour that they leave empty. It takes time linear in the pixels, whatever the glyphs and the width.
void outlineCoverage(cairo_surface_t* coverage, float width);

/// The coverages that outlineCoverage has outlined since the process started: a stroke drawn so takes time linear in
/// its picture, where Cairo's stroker may take seconds. Tests bound work by it rather than by time.
std::size_t outlinedCoverages();

} // namespace curtain::platform
