#pragma once

// Runs of marks cut to a length that the shaper takes in time linear in the text.

#include <glib.h>

#include <string>
#include <string_view>

namespace curtain::platform {

/// The most marks in a row that a text keeps. No word of any script has near so many; the shaper takes time quadratic
/// in a longer run. Unicode's stream-safe text format holds such a run to 30 for normalization; a layout can keep more,
/// and with a few times that every text draws as the system's layout alone draws it.
constexpr std::size_t kMostMarksInARow = 128;

/// Whether a character holds no glyph: a format such as a joiner or a mark of direction, or a variation selector. The
/// shaper looks past such characters from a mark for the letter that it sits on.
bool isWithoutGlyph(gunichar character);

/// Whether a character is a mark that a run of marks counts: one that extends the letter before it and has a glyph of
/// its own. The blocks of Chinese characters, Yi and Korean syllables hold none.
bool isMark(gunichar character);

/// The text without the marks that follow kMostMarksInARow others in a row, counting across characters without glyph,
/// which end no run. Such marks would sit where the ones before them do, over them, or where a font stacks them, far
/// above their letter, and they neither break, join nor take a direction. Answers the text itself when it has no such
/// run, and otherwise `copy`. A guess at widths may keep fewer, as `most`.
std::string_view withBoundedMarkRuns(std::string_view text, std::string& copy, std::size_t most = kMostMarksInARow);

} // namespace curtain::platform
