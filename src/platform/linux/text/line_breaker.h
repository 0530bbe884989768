#pragma once

// Breaking a text into the lines that a box shows. A long text is laid out a few lines at a time, at a cost about
// linear in its length, and its lines break, join, order and draw as those of one layout of the whole text do.

#include "base/geometry.h"
#include "platform/linux/text/handles.h"

#include <optional>
#include <string_view>
#include <vector>

namespace curtain::platform {

struct BrokenLines {
    /// Where a line was wider than the largest block, or held more runs than any text worth drawing has, the block is
    /// laid out only so far, and the text then counts as at least this wide.
    std::optional<float> leastWidth;
    /// Of a text without a box: the narrowest largest block, by its width, that would have had the same lines, since
    /// every line of every layout on the way, and every choice that the largest block's width weighed, stood as far
    /// within it. None where a line wrapped at its width, or a choice weighed that width otherwise.
    std::optional<float> narrowestAlike;
};

/// Keeps in `kept` the lines of the text that a box of `limit` shows, and in `layouts` the layouts that hold them.
/// Lines wider than `largest` wrap just past it, and no more lines are laid out than make a block higher.
BrokenLines breakIntoLines(std::string_view text, PangoContext* context, const PangoFontDescription* font,
                           const CCSize& limit, float lineHeight, const CCSize& largest,
                           std::vector<Owned<PangoLayout>>& layouts, std::vector<PangoLayoutLine*>& kept);

/// The logical width of a laid out line.
float widthOf(PangoLayoutLine* line);

} // namespace curtain::platform
