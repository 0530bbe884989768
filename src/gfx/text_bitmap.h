#pragma once

#include "gfx/font_definition.h"
#include "platform/bitmap.h"

namespace curtain {

namespace platform {
class ExactStartWidths;
}

/// The premultiplied picture of a text in its box, with room for its stroke and shadow. Lengths are in pixels.
/// Nothing for an unknown vertical alignment, a font size below 1, or a picture too large: one with a side longer
/// than `largestSide`, or of more bytes than the setting "text.maxBitmapBytes". Such a text is laid out only as far as
/// it takes to know, and one line is logged.
std::optional<platform::Bitmap> renderText(std::string_view text, const ccFontDefinition& definition,
                                           int largestSide = platform::Bitmap::kMaxSide);

/// Whether a picture made of a text, of this size in pixels, is within those bounds. Where it is not, one line is
/// logged, as for a text.
bool isTextPictureAllowed(const CCSize& size, int largestSide = platform::Bitmap::kMaxSide);

/// The most that the picture of one text may be: its side, in pixels, and its bytes.
struct TextPictureBound {
    double side = 0;
    double bytes = 0;

    bool holds(const CCSize& size) const
    {
        return size.width <= side && size.height <= side && double(size.width) * size.height * 4 <= bytes;
    }
};
TextPictureBound largestTextPicture(int largestSide = platform::Bitmap::kMaxSide);

/// The size of that picture for a text without a box, stroke or shadow, without drawing it. Zero where there is none.
/// `exact` may tell the text's width, where it is a start of the text that it was made of.
CCSize plainTextSize(std::string_view text, const std::string& fontName, int fontSize,
                     const platform::ExactStartWidths* exact = nullptr);

} // namespace curtain
