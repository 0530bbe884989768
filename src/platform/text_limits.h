#pragma once

// Every bound of the text layer, each with its reason. A text may come from any player, and laying it out, measuring
// it and drawing it take time that grows faster than the text where a text is made to make them, so each of these
// bounds what one text may cost, or what is kept of texts between one and the next. No text of words in any script
// meets them. Bounds that follow from others are written in their terms. Lengths are in pixels, and texts in bytes.
// The rich texts' own bounds are in ui/text/rich_text_limits.h.
//
// Facts of Unicode or of a format (a level of embedding, a code point, a byte pattern) are not bounds, and stay where
// they are used; so do the bitmap's own largest side and pixels, which bound every picture, not only a text's.

#include "platform/bitmap.h"

#include <cstddef>

namespace curtain::platform::text_limits {

// What no text is drawn past.

/// Beyond these no texture could hold the result, and Pango's arithmetic overflows or takes minutes: a larger font
/// draws nothing and guesses no widths, and a longer text draws nothing.
inline constexpr float kMaxFontSize = 1024;
inline constexpr std::size_t kMaxTextBytes = 256 * 1024;

/// Nor is a text laid out in a wider box, for the same reasons: twice a bitmap's side.
inline constexpr float kMaxWrapWidth = 2 * Bitmap::kMaxSide;

/// A picture has room for a stroke as wide as its margin, so no wider one is drawn in full in any bitmap.
inline constexpr float kWidestStroke = 2 * Bitmap::kMaxSide;

/// A text's picture has four bytes a pixel, and no more pixels than the largest texture; the setting
/// "text.maxBitmapBytes" may lower it.
inline constexpr double kMostPictureBytes = 4.0 * Bitmap::kMaxPixels;

/// Pango takes time quadratic in the runs of a line, each change of script, direction or font starting one, and the
/// bidi library in the controls of direction of a paragraph. A line of so many of either is no wider than a texture
/// only where its characters are a pixel wide or have no width at all, so a label refuses a line of more as too busy to
/// draw: runs as countRunStarts counts them line by line, where a layout would hold the line whole.
inline constexpr std::size_t kMostRunsOfALine = 4096;
inline constexpr std::size_t kMostControlsOfALine = 1024;

/// The most marks in a row that a text keeps. No word of any script has near so many; the shaper takes time quadratic
/// in a longer run. Unicode's stream-safe text format holds such a run to 30 for normalization; a layout can keep more,
/// and with a few times that every text draws as the system's layout alone draws it.
inline constexpr std::size_t kMostMarksInARow = 128;

/// A shadow blurred further is too faint to see: a third of the glyphs' opacity spread over 2,000 pixels and more.
inline constexpr float kMaxBlur = 1000;

// Guesses at the widths of a text's starts, from one layout of it.

/// The shaper takes time quadratic in a run of marks, and a guess needs no more than a few of them where the rest sit
/// where those before them do (see leavesOutOnlyWhatTakesNoRoom among the guesses).
inline constexpr std::size_t kMarksGuessed = 8;

/// A guess stops before a line of the text would make too many runs. A start that a guess covers, whose own layout has
/// no more runs in a line than the guess's layout has before its end but for the few that its last characters may start
/// otherwise, is never refused as too busy.
inline constexpr std::size_t kRunsThatAStartsEndMayStart = 256;
inline constexpr std::size_t kMostRunsGuessed = kMostRunsOfALine - kRunsThatAStartsEndMayStart;

/// A guess of several lines stops where they start so many runs together: a start that holds the end of one busy line
/// and most of the next, as a rich text's label of lines within one paragraph may, is covered within it, and the
/// layout of a longer guess would take as long as the measures of whole starts that it spares.
inline constexpr std::size_t kMostRunsOfAGuess = 2 * kMostRunsOfALine;

/// Where a line of the start that would reach the room's edge holds more runs than a guess covers, the line ends short
/// of the edge for its runs, and the starts near its end are measured whatever the guesses say: guesses past the first
/// few thousand runs would spare few measures there, and cost a layout of as many runs. A start past a tab of more runs
/// is as busy as one whose guess ended so.
inline constexpr std::size_t kRunsGuessedShortOfTheEdge = 2048;

/// Where a line of the guess's layout holds more runs than a label may draw, with some to spare for what the characters
/// after a start's end change in its last runs, every longer start is refused as too busy.
inline constexpr std::size_t kRunsSparedPastTheMost = 64;
inline constexpr std::size_t kRunsOfATooBusyStart = kMostRunsOfALine + kRunsSparedPastTheMost;

/// A start's width is read from the guess's layout only where it is longer than kShortestExactStart, since shorter
/// starts take no longer to measure than to find this way; from a place no further back than kFurthestExactCut; and
/// where it is narrower than kWidestExactStart, since a wider one is wider than a block lays out on one line or than
/// any bitmap holds. Otherwise it is measured as before.
inline constexpr std::size_t kShortestExactStart = 256;
inline constexpr std::size_t kFurthestExactCut = 1024;
inline constexpr float kWidestExactStart = 16384;

// A long text is laid out a few lines at a time, since Pango takes time quadratic in a paragraph where it breaks
// within words.

/// The first piece; a text of one line no longer than kLongestOnePiece is laid out as one piece.
inline constexpr std::size_t kFirstPiece = 1024;
inline constexpr std::size_t kLongestOnePiece = 8 * kFirstPiece;

/// A piece holds about so many lines, and no fewer bytes than kSmallestPiece.
inline constexpr std::size_t kLinesPerPiece = 16;
inline constexpr std::size_t kSmallestPiece = 16;

/// Pango takes time for each line of a layout and each unbreakable span.
inline constexpr std::size_t kSpansPerPiece = 64;

/// Pango takes time for each paragraph of a layout and each unbreakable span, as long as the text between them, so a
/// layout holds no more than about this many of the two multiplied.
inline constexpr std::size_t kSpansByParagraphs = 256;

/// Where lines hold so many unbreakable spans and places before characters without width that a piece of a few lines
/// would take longer than about this many of them by bytes of text, a piece of one line is settled.
inline constexpr std::size_t kSpanWork = std::size_t(1) << 20;

/// Where a text has had a line wider than the box, the spans and places that a piece may hold by its bytes, before it
/// is laid out: a few milliseconds' worth, so that many paragraphs of which the box shows a line each take no more
/// than a fraction of a second.
inline constexpr std::size_t kMostExpectedWork = kSpanWork / 16;

/// A line that no box breaks, of a text measured or drawn without one, is laid out again as its pieces grow, so such a
/// piece grows this many times faster.
inline constexpr std::size_t kGrowthOfOneLine = 8;

/// About what a layout of one line takes no longer than a millisecond or two for, though Pango takes time quadratic in
/// them.
inline constexpr std::size_t kMostRunsOfOneLine = 512;

/// An isolate resolves with the text up to its end, so the text after a piece is looked through for the ends of its
/// isolates this far, and four times the piece besides.
inline constexpr std::size_t kIsolateLookahead = 256;

/// In seeking the letter after a piece, a letter past so many isolates leaves the neutral characters before them to the
/// lines that follow.
inline constexpr int kSkippedIsolates = 8;

/// The default font takes time quadratic in a run of characters without glyph, so a run of twice this many or more is
/// shaped in stretches of this many.
inline constexpr std::size_t kStretchWithoutGlyph = 64;

// Emoji and flags.

/// Clusters of emoji in a row that make a run long, which is shaped in stretches; shorter runs are left whole.
inline constexpr std::size_t kLongEmojiRun = 16;

/// Clusters a stretch of emoji holds at most. Pango shapes the stretch at the box's edge from its start at each place
/// within it where the line may break, so a stretch costs the square of its length a line; shorter ones cost Pango more
/// runs.
inline constexpr std::size_t kLongestEmojiStretch = 8;

/// Flags in a row that a stretch of a run of them holds at most where one layout pairs their letters across Unicode's
/// pairs and no place suits every line that may hold it. Pango measures each line at every place within three of the
/// font's average characters of the box's edge, shaping it from the line's start: where those span fewer than
/// kMeasuredFlags flags, the run costs little whole, and none is bounded; in a box of lines of a few flags, where they
/// span many, kLinesOfPairedFlags lines' worth, and kFewestPairedFlags at the least; otherwise, far more than any such
/// run of real flags, which pair their letters as Unicode does but for a few after a letter left alone. Past it the
/// stretch ends where the run's own first line starts a glyph, or else between two flags, and the line that holds the
/// place may pair the letters after it otherwise than one layout.
inline constexpr std::size_t kMostPairedFlags = 256;
inline constexpr std::size_t kFewestPairedFlags = 4;
inline constexpr std::size_t kLinesOfPairedFlags = 2;
inline constexpr double kMeasuredFlags = 32;

// Strokes.

/// Cairo strokes a line's outline as one polygon, which it sweeps row by row: its time grows with the segments of the
/// path and the rows that each spans with the stroke, and where strokes wider than the glyphs overlap, with the
/// crossings of their edges, which it sorts again and again. About a fifth of a second's worth of that is stroked from
/// the glyphs' outlines; more, from their coverage, in time linear in the picture.
inline constexpr double kMostStrokeWork = 1.5e6;

/// Besides, the sweep of one line takes time quadratic in the segments of its outline: a fifth of a second for a line
/// of some 20,000 segments, as a line of 1,500 letters at 8 points has, or of letters at 1 point, or of marks drawn one
/// over another. It is negligible in a line of a few hundred letters. So the square of a line's segments counts one in
/// this many.
inline constexpr double kSegmentsSquaredPerWork = 256;

/// A glyph of a font of pictures has no outline: Cairo traces its picture, a square path for each pixel that it covers,
/// so that the path of one emoji at the largest font size holds millions of segments and hundreds of megabytes, and
/// that of a line of emoji at 400 points as many. The lines' pictures are not traced where they hold more pixels than
/// this together: since an emoji covers most of its picture, and a path holds some five segments for each pixel
/// covered, theirs would pass kMostStrokeWork many times over, by the square of its segments alone.
inline constexpr double kMostTracedPixels = 256.0 * 256;

/// Within this reach lie some 150 places, past which a distance transform takes less time than a look at each place
/// from each pixel.
inline constexpr float kMostReachLookedAt = 7;

// What is kept between one text and the next.

/// The layouts of the last pieces laid out, for a rich text that measures start after start, each laid out in pieces
/// that those before it laid out too; their keys hold no more bytes than kMostKeptLayoutBytes together.
inline constexpr std::size_t kMostKeptLayouts = 64;
inline constexpr std::size_t kMostKeptLayoutBytes = 256 * 1024;

/// Rich texts measure the same starts over and over, so the sizes of texts without a box are kept, up to a megabyte of
/// texts, each counted with about what the table takes for an entry besides. A look-up takes far less than a layout,
/// so texts as long as a sixteenth of the table are kept.
inline constexpr std::size_t kMostKeptSizeBytes = std::size_t(1) << 20;
inline constexpr std::size_t kBytesPerKeptSize = 64;
inline constexpr std::size_t kLongestKeptSize = kMostKeptSizeBytes / 16;

/// Scripts use a few fonts at a few sizes; a text node that gives every label another size starts afresh past these.
inline constexpr std::size_t kMostKeptFonts = 64;

/// A font's name may come with a text from anyone, so one longer than this is not kept as it is but stands by a number,
/// of which a megabyte of such names is kept before they start afresh.
inline constexpr std::size_t kLongestFontName = 256;
inline constexpr std::size_t kMostLongFontNameBytes = std::size_t(1) << 20;

} // namespace curtain::platform::text_limits
