#pragma once

// Where Pango starts the runs of a layout, counted without laying the text out. Pango takes time for each run of a
// line whatever its length, and time quadratic in the runs of a line, so the breaker refuses a line of too many and the
// guesses at widths stop before a layout would hold too many.
//
// What of Pango this relies on: it itemizes each paragraph into runs, one at each change of script, where characters
// of the common and inherited scripts, and those of none known, take the script around them; at each change of bidi
// embedding level; at each change between emoji and text presentation, as its emoji iterator tells them; and at each
// change of font. The fonts' changes depend on the machine's fonts and are not counted, so a count is of the runs that
// Pango starts whatever the fonts.

#include <glib.h>

#include <cstddef>
#include <string_view>

namespace curtain::platform {

/// Which places a count takes for the starts of runs. The two differ on purpose, in the direction that each use can
/// afford to be wrong in.
enum class RunRule {
    /// Only where Pango starts a run whatever the text around it: a turn between strong characters of the two
    /// directions only where no control of direction sets the levels, and no emoji before a selector of text. Counts
    /// of this kind refuse lines and labels as too busy to draw, so they may count too few, never too many: nothing is
    /// refused that Pango lays out with fewer runs.
    Sure,
    /// Also where a layout of the whole text starts a run, or may, for what stands around it: at the first character
    /// of each line, at each control of direction, at a character of no known script (which no font may have,
    /// and so may change the font), at turns of direction whatever the controls, and at an emoji before a selector of
    /// text. A count of this kind only bounds how much of a text one layout takes in, and the runs of that layout then
    /// settle where its guesses end; a run counted too many only ends the stretch laid out a little sooner.
    Likely,
};

struct RunCounting {
    RunRule rule = RunRule::Sure;
    /// Each line by itself, counted afresh after each break of line or paragraph, with the busiest answering: what a
    /// line of a layout holds. Otherwise all of the text, as the lines of one layout of it add up.
    bool isByLine = false;
    /// The text before this one, whose controls of direction may set its levels.
    std::string_view before;
};

struct RunCount {
    /// Up to one more than the most asked for.
    std::size_t starts = 0;
    /// Where the run that passes the most starts, or the end of the text.
    std::size_t past = 0;
};

/// How many runs the text starts, up to one more than `most`.
RunCount countRuns(std::string_view text, std::size_t most, const RunCounting& counting = {});

/// The longest start of the text of which no line starts more than `most` runs, as a label counts them before it lays
/// a line out.
std::size_t longestStartWithinRuns(std::string_view text, std::size_t most);

} // namespace curtain::platform
