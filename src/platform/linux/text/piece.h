#pragma once

// A piece of a long text, as a layout of it alone holds it: the text, the marks before and after it that stand for the
// text around it, and where no line may break within it.

#include "platform/linux/text/levels.h"

#include <pango/pango.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace curtain::platform {

/// Bytes of a text, from `start` up to `end`.
struct Span {
    std::size_t start = 0;
    std::size_t end = 0;
};

/// The text of a layout. It may start with marks that give its first paragraph the direction that the paragraph has
/// within the whole text, and its first characters the letter before them; marks hold no glyph nor a line of their own.
struct Piece {
    std::string_view text;
    std::string mark;
    std::vector<Span> unbreakable;
    /// A joiner after the text where its last letter joins the one after it, which the piece does not hold.
    std::string_view joinerAfter;
    /// Whether the mark ends in a joiner, for the letter before the text.
    bool joinerBefore = false;
    /// What the explicit levels before the piece hold that its mark cannot.
    DirectionalCarry carry;
    /// Marks after the text, for the isolates that it leaves open.
    std::string suffix;
    /// The mark with every control in effect, where `mark` gives those that the piece never ends as one level.
    std::string levels;
    /// Where the mark holds a separator, which would otherwise draw as a box.
    std::size_t separator = std::string::npos;
    /// The font that the first `leadingBytes` of the text take, where it is not the font of the characters after them.
    const PangoFontDescription* leadingFont = nullptr;
    std::size_t leadingBytes = 0;
    /// Where the mark holds a character of the script that those first bytes take in one layout, which has no glyph
    /// here, and the font that one layout gives the characters that start the text, which that character takes: the
    /// runs of a line stand on the baseline of its first run, by that run's font and script.
    std::size_t scriptStandIn = std::string::npos;
    const PangoFontDescription* standInFont = nullptr;
};

} // namespace curtain::platform
