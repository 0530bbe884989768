#pragma once

#include "gfx/font_definition.h"
#include "platform/bitmap.h"

namespace curtain {

/// The premultiplied picture of a text in its box, with room for its stroke and shadow. Lengths are in pixels.
/// Nothing for an unknown vertical alignment, a font size below 1, or a picture too large.
std::optional<platform::Bitmap> renderText(std::string_view text, const ccFontDefinition& definition);

} // namespace curtain
