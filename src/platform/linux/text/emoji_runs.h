#pragma once

// Long runs of emoji shaped in stretches, so that breaking them into lines takes time linear in the text.

#include "platform/linux/text/handles.h"

#include <pango/pango.h>

#include <string_view>
#include <vector>

namespace curtain::platform {

/// Lays a text out whole, without a width, as the caller lays out every text, with its guards; for the runs of flags,
/// whose letters one layout pairs.
using LayOutWhole = Owned<PangoLayout> (*)(PangoContext* context, const PangoFontDescription* font,
                                           std::string_view text);

/// Whether the text may hold a run of emoji that splitEmojiRuns splits, at some width: a text that holds none it
/// leaves as it is at any.
bool mayHoldLongEmojiRun(std::string_view text);

/// Pango measures a line that ends within a run of one font again at each place where it may break within about three
/// of the font's average characters of the box's edge, each time shaping the run from the line's start. Colour emoji
/// fonts report the average of their largest size, some fifty pixels, at every size, so a long run of small emoji is
/// shaped hundreds of times a line. This gives every other stretch of a few emoji of each long run an attribute that
/// changes nothing else, so that Pango shapes the stretches apart. The stretches end only between clusters that the
/// shaper keeps apart in one layout of the run, so that every glyph stands as that layout puts it. A text without such
/// a run is left as it is. The stretches are shorter in a box narrower, by the font's size, that the lines wrap in at
/// `width`. Answers the places where stretches meet, in bytes of the text, in order.
std::vector<std::size_t> splitEmojiRuns(PangoContext* context, const PangoFontDescription* font, std::string_view text,
                                        float width, PangoAttrList* attributes, LayOutWhole layOutWhole);

/// Joins again the stretches that meet on a line of the layout into one run, as one layout of the text has them. Cairo
/// places the colour glyphs of a run from where the run starts, which at sizes of fractions of a pixel draws them a
/// little otherwise from another start.
/// It edits the lines that Pango laid out, and relies on what Pango's layout holds of them: each line's runs are glyph
/// items in visual order, from the left; an item's glyphs point at their characters by offsets from the item's start;
/// two runs that meet in the text, in one font and at one level, draw as one run of both their glyphs; and Pango lays
/// the layout out no more once its lines are read, so that nothing undoes the join. The layout is read, never changed,
/// after this: a kept one is shared.
void joinStretches(PangoLayout* layout, const std::vector<std::size_t>& meetings);

} // namespace curtain::platform
