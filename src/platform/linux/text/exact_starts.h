#pragma once

// The exact widths of the long starts of a text, from one layout of the whole text without a box and a layout of the
// last few dozen characters of each start.

#include "platform/linux/text/handles.h"
#include "platform/start_measures.h"

#include <string_view>

namespace curtain::platform {

/// The widths of the starts of a text that a layout of it without a box tells exactly: each as the advances of its
/// glyphs before a place some characters short of the start's end, where neither the characters after the start nor
/// those after the place shape those glyphs otherwise, and the advances of a layout of the rest of the start alone,
/// with enough characters before that place to shape it as the whole start does, so that a long start is measured at
/// the cost of a few dozen characters. None for a start that is short, or where the text has what a layout of part of
/// it would shape or order otherwise (breaks of line, tabs, controls of direction, brackets and quotation marks, long
/// runs of marks), or where no such place lies near enough. `layout` is of the text's characters, and may go on past
/// them.
ExactStartWidths exactStartWidthsOf(std::string_view text, const Font& font, PangoLayout* layout);

} // namespace curtain::platform
