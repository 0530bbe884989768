#pragma once

#include "base/saturate.h"
#include "platform/text_rasterizer.h"
#include "support/repeated_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace curtain::test {

// The embedding, override and isolate controls of the bidi algorithm.
inline const std::string kLRE = "\u202a", kRLE = "\u202b", kPDF = "\u202c", kLRO = "\u202d", kRLO = "\u202e",
                         kLRI = "\u2066", kRLI = "\u2067", kFSI = "\u2068", kPDI = "\u2069";

/// Lines of white text on a bitmap, each as high as the font's line.
struct Drawing {
    int width = 0;
    int lineHeight = 0;
    std::vector<Bytes> lines;
};

/// The text as the client draws it in the limit, from the left of a bitmap `width` wide, or as wide as the text where
/// `width` is not positive.
inline Drawing drawnByClient(std::string_view text, const platform::Font& font, const CCSize& limit, int width = 0)
{
    const platform::TextBlock block(text, font, limit);
    const int lineHeight = saturate(platform::measureText("x", font).height);
    const int height = saturate(block.size().height);
    width = width > 0 ? width : saturate(block.size().width);
    auto bitmap = platform::Bitmap::blank(width, height, platform::Bitmap::Alpha::Premultiplied);
    if (!bitmap || !block.draw(*bitmap, {{}, {float(width), float(height)}}, {}))
        return {};
    Drawing drawing{width, lineHeight, {}};
    const std::size_t bytesPerLine = bitmap->bytesPerRow() * lineHeight;
    for (std::size_t at = 0; at + bytesPerLine <= bitmap->pixels.size(); at += bytesPerLine)
        drawing.lines.emplace_back(bitmap->pixels.begin() + at, bitmap->pixels.begin() + at + bytesPerLine);
    return drawing;
}

} // namespace curtain::test
