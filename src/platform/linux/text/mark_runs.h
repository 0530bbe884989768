#pragma once

// Runs of marks cut to a length that the shaper takes in time linear in the text: what counts as a mark and what as a
// character without glyph is in unicode_classes.h.

#include "platform/text_limits.h"

#include <string>
#include <string_view>

namespace curtain::platform {

/// The text without the marks that follow kMostMarksInARow others in a row, counting across characters without glyph,
/// which end no run. Such marks would sit where the ones before them do, over them, or where a font stacks them, far
/// above their letter, and they neither break, join nor take a direction. Answers the text itself when it has no such
/// run, and otherwise `copy`. A guess at widths may keep fewer, as `most`.
std::string_view withBoundedMarkRuns(std::string_view text, std::string& copy,
                                     std::size_t most = text_limits::kMostMarksInARow);

} // namespace curtain::platform
