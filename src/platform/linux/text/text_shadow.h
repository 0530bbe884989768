#pragma once

#include "platform/linux/text/handles.h"
#include "platform/text_rasterizer.h"

namespace curtain::platform {

/// Puts the shadow of all that the canvas's image surface holds underneath it.
void castShadow(cairo_t* canvas, const TextStyle::Shadow& shadow);

} // namespace curtain::platform
