#pragma once

// The markup of chat lines and notices: Hi <font size=30 color='#ff0000' family=Arial>you</font>!

#include "base/color.h"

#include <string>
#include <vector>

namespace curtain {

/// A run of UTF-8 text in one style.
struct TextInfo {
    std::string text;
    std::string family;
    float size = 0;
    ccColor3B color;
};

/// Cuts the text into segments, which have its style wherever an element does not say otherwise. An element may have
/// any name, but needs a blank after it; elements do not nest, and one that is never closed takes the rest.
/// Bold tags are dropped. Any other "<" is plain text.
std::vector<TextInfo> parseMarkup(const TextInfo& markup);

} // namespace curtain
