#pragma once

// The bounds of the rich texts, each with its reason: what the labels of one rich text may cost together, and how far
// a line is measured start by start before it is guessed. The text layer's own bounds, which every text meets, are in
// platform/text_limits.h. No text of words in any script meets these.

#include "platform/text_limits.h"

#include <cstddef>

namespace curtain::rich_text_limits {

/// Japanese, whose words change script every two characters or so, does so some 11,000 times in 64 KB; a text of a
/// letter of one script and one of another by turns four times as often, and takes seconds to lay out. The labels of
/// one rich text together start no more runs than this.
inline constexpr std::size_t kMostRunsOfARichText = 16384;

/// What a label counts besides its picture: about twice what a label of a letter adds to the peak, with its node and
/// texture, here and in the GL driver, so that no more labels are made than take well under a second.
inline constexpr double kBytesPerLabel = 8192;

/// The longest text at the top of a rich text that is looked through for more breaks of line than its room shows:
/// well within what a block lays out. A longer text measures as nothing, which fits any room.
inline constexpr std::size_t kLongestLookedThroughForHeight = platform::text_limits::kMaxTextBytes / 4;

/// A line is measured start by start no further than this: most lines of ordinary words are shorter, and take a
/// fraction of a millisecond to measure.
inline constexpr std::size_t kLongestMeasured = 256;

/// A line of words changes script or direction at a word at most, and a few runs take no time to measure however
/// short their words: a line of more runs than one in so many characters, and than so many, is guessed from one
/// layout.
inline constexpr std::size_t kCharactersPerRun = 4;
inline constexpr std::size_t kFewRuns = 8;

/// The first guess reaches as far as a line of the room may, where letters are no more than a couple to the em.
inline constexpr double kMostLettersPerEm = 2;

/// A line of words of any script has no more than a few characters to an em, and an emoji of a family with skin tones
/// some 40 bytes, so a line of them about 160 bytes near the room's edge: one of more is crowded there.
inline constexpr std::ptrdiff_t kMostBytesNearTheEdge = 512;

/// Past guesses that end for the runs of the text, each start measured takes as long as a layout of thousands of runs,
/// so a line settles for the longest start known to fit once one known not to fit lies within this share past it: it
/// ends at most a sixteenth of its length short.
inline constexpr std::size_t kCloseEnoughOfABusyLine = 16;

} // namespace curtain::rich_text_limits
