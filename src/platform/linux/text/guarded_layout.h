#pragma once

// The one way into Pango's layout of a text. Every layout of a text that the client draws or measures is made here,
// with every guard that keeps Pango's time and the system libraries' memory within bounds, so that a guard added once
// holds on every path:
// - the directional controls that the bidi algorithm passes over, or that the system's bidi library mishandles, are
//   made inert, every byte keeping its place (disarmDirectionalControls);
// - a long run of characters without glyph is shaped in stretches, which Pango would shape in time quadratic in it,
//   unless it stays in the run of a letter that joins across it;
// - where lines wrap, a long run of emoji is shaped in stretches and the stretches that meet on a line are joined again
//   into one run, as one layout of the run has it (splitEmojiRuns, joinStretches);
// - a layout asked to be kept is looked up among the last ones by everything it is made of, and kept once made; one
//   whose lines no width wrapped serves every width that they fit, and none, as Pango would lay it out alike there.
// A text is laid out as it is given: bounding its runs of marks, its size and its runs is the caller's.

#include "platform/linux/text/handles.h"
#include "platform/linux/text/levels.h"
#include "platform/linux/text/piece.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace curtain::platform {

/// A layout of a text, besides its text and font.
struct LayoutRequest {
    PangoContext* context = nullptr;
    const PangoFontDescription* font = nullptr;
    std::string_view text;
    /// Where lines wrap, by words and then between characters, without hyphens, in pixels; none where they break only
    /// at breaks.
    std::optional<float> width;
    /// Spans within which no line may break.
    std::vector<Span> unbreakable;
    /// Spans that the shaper takes apart from the characters around them, with nothing else changed.
    std::vector<Span> apart;
    /// Spans that draw nothing and take no room.
    std::vector<Span> hidden;
    /// A font for a hidden span, which it takes whatever its characters, no other font standing in for them. Pango
    /// sets each run of a line on the baseline of the line's first run, by that run's font and script, so a hidden
    /// span that may start a line is given the font of what follows it, which then stands where it would without it.
    const PangoFontDescription* hiddenFont = nullptr;
    Span hiddenFontSpan;
    /// A font other than `font` for a span.
    const PangoFontDescription* spanFont = nullptr;
    Span fontSpan;
    /// From byte `carriedFrom` on, the text continues a paragraph whose explicit levels left `carry`.
    DirectionalCarry carry;
    std::size_t carriedFrom = 0;
    /// Whether the layout is looked up among the last ones kept, and kept: for one that its caller may ask for again.
    bool isKept = false;
};

/// Every field of the request, in order, for what follows the request as a whole, such as the key that a kept layout
/// is found by. The binding names each field, so a field added to the request and not here does not compile.
inline auto fieldsOf(const LayoutRequest& request)
{
    const auto& [context, font, text, width, unbreakable, apart, hidden, hiddenFont, hiddenFontSpan, spanFont, fontSpan,
                 carry, carriedFrom, isKept] = request;
    return std::tie(context, font, text, width, unbreakable, apart, hidden, hiddenFont, hiddenFontSpan, spanFont,
                    fontSpan, carry, carriedFrom, isKept);
}

/// The layout, which its caller may read but not change: a kept one is shared.
Owned<PangoLayout> layOut(const LayoutRequest& request);

} // namespace curtain::platform
