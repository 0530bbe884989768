#pragma once

// The classes of characters that the text layer's stages share, each defined once: marks and characters without glyph
// or width, the breaks of lines and paragraphs, the directional controls and marks, emoji, and how letters join.
//
// Where they come from: general categories from GLib (Unicode 15.0 in GLib 2.74), bidi classes and joining types
// from FriBidi (Unicode 10.0 in FriBidi 1.0.8; every stage asks FriBidi for a bidi class), and what either lacks or
// holds for an older version from unicode_tables.h (Unicode 15.0, made by tools/unicode_tables.py). The breaks, the
// directional controls and marks, variation selectors, flags' letters and skin tones are fixed code points that no
// version of Unicode moves.

#include <fribidi.h>
#include <glib.h>

#include <string_view>

namespace curtain::platform {

/// The first byte in UTF-8 of a character of the basic plane, by which a text is searched for a class of few.
constexpr unsigned char leadByteOf(gunichar character)
{
    return character < 0x80 ? static_cast<unsigned char>(character)
        : character < 0x800 ? static_cast<unsigned char>(0xc0 | (character >> 6))
                            : static_cast<unsigned char>(0xe0 | (character >> 12));
}

// Marks, and characters without glyph or width.

/// The selectors of variants, of the basic plane and the supplement.
bool isVariationSelector(gunichar character);

/// Whether a character holds no glyph: a format such as a joiner or a mark of direction, or a variation selector. The
/// shaper looks past such characters from a mark for the letter that it sits on.
bool isWithoutGlyph(gunichar character);

/// A mark of any kind: non-spacing, spacing or enclosing.
bool isCombiningMark(gunichar character);

/// A mark that sits on the character before it without width of its own: non-spacing or enclosing.
bool isNonSpacingMark(gunichar character);

/// Whether a character adds no width to a line: one without glyph, or a mark that sits on the character before it.
bool isWithoutWidth(gunichar character);

/// Whether a character is a mark that a run of marks counts: one that extends the letter before it and has a glyph of
/// its own. The blocks of Chinese characters, Yi and Korean syllables hold none.
bool isMark(gunichar character);

// Breaks of lines and paragraphs.

inline constexpr gunichar kNextLine = 0x85;
inline constexpr gunichar kLineSeparator = 0x2028;
inline constexpr gunichar kParagraphSeparator = 0x2029;

/// What a character breaks. Pango ends its paragraphs at a `Paragraph` break; a `Separator` ends the bidi algorithm's
/// paragraph within one of Pango's; every break ends a line, wherever it stands.
enum class Break { None, Line, Paragraph, Separator };

constexpr Break breakOf(gunichar character)
{
    switch (character) {
    case '\n':
    case '\r':
    case kParagraphSeparator:
        return Break::Paragraph;
    case 0x1c:
    case 0x1d:
    case 0x1e:
    case kNextLine:
        return Break::Separator;
    case '\v':
    case '\f':
    case kLineSeparator:
        return Break::Line;
    default:
        return Break::None;
    }
}

/// Whether a character ends a line or a paragraph, wherever it stands.
constexpr bool isLineBreak(gunichar character)
{
    return breakOf(character) != Break::None;
}

/// The `Paragraph` breaks in UTF-8, which Pango's paragraphs end at.
inline constexpr std::string_view kParagraphEnds[] = {"\n", "\r", "\u2029"};

/// Whether the text holds a break of any kind.
bool holdsLineBreak(std::string_view text);

/// Whether the text holds a `Separator`.
bool holdsSeparator(std::string_view text);

// Directional controls and marks.

inline constexpr gunichar kLeftToRightEmbedding = 0x202a; // LRE
inline constexpr gunichar kRightToLeftEmbedding = 0x202b; // RLE
inline constexpr gunichar kPopDirectionalFormatting = 0x202c; // PDF
inline constexpr gunichar kLeftToRightOverride = 0x202d; // LRO
inline constexpr gunichar kRightToLeftOverride = 0x202e; // RLO
inline constexpr gunichar kLeftToRightIsolate = 0x2066; // LRI
inline constexpr gunichar kRightToLeftIsolate = 0x2067; // RLI
inline constexpr gunichar kFirstStrongIsolate = 0x2068; // FSI
inline constexpr gunichar kPopDirectionalIsolate = 0x2069; // PDI

/// The controls of embeddings, overrides and isolates, and their ends.
constexpr bool isDirectionalControl(gunichar character)
{
    return (character >= kLeftToRightEmbedding && character <= kRightToLeftOverride)
        || (character >= kLeftToRightIsolate && character <= kPopDirectionalIsolate);
}

/// The marks of direction, which are letters without glyph: left-to-right, right-to-left and Arabic.
constexpr bool isDirectionalMark(gunichar character)
{
    return character == 0x200e || character == 0x200f || character == 0x061c;
}

// Emoji.

/// The letters that pair into flags.
constexpr bool isRegionalIndicator(gunichar character)
{
    return character >= 0x1f1e6 && character <= 0x1f1ff;
}

/// Skin tones, which start no cluster of their own but after another skin tone or at the text's start.
constexpr bool isSkinTone(gunichar character)
{
    return character >= 0x1f3fb && character <= 0x1f3ff;
}

/// Characters that Unicode presents as emoji by default: within the basic plane those that have no text presentation
/// of their own (Emoji_Presentation), and above it, more broadly, every code point of the blocks of pictographs from
/// U+1F000 to U+1FAFF, assigned or not, flags' letters and skin tones among them.
bool isEmojiByDefault(gunichar character);

/// Whether Pango gives the character a run of emoji of its own among letters, whatever fonts the machine has: the
/// characters that Unicode presents as emoji by default (Emoji_Presentation), but for flags' letters and skin tones,
/// which are emoji only after another. Pango 1.50 starts a run at each of them.
bool startsEmojiRun(gunichar character);

/// The selector of emoji presentation, and the keycap that encloses a digit.
constexpr bool makesEmoji(gunichar character)
{
    return character == 0xfe0f || character == 0x20e3;
}

/// The selector of text presentation, which makes the character before it a symbol of a font that has it.
inline constexpr gunichar kTextPresentation = 0xfe0e;

/// What may stand within a run of emoji besides them: joiners, selectors and tags, and the symbols that a selector
/// makes emoji of.
constexpr bool mayBeWithinEmoji(gunichar character)
{
    return (character >= 0x2000 && character < 0x2c00) || (character >= 0xfe00 && character <= 0xfe0f)
        || (character >= 0xe0020 && character <= 0xe007f);
}

// Joining.

/// How a character joins as the shaper takes it: marks are transparent, of whatever version, as are formats but for
/// those that FriBidi gives a type of their own, such as the joiners; letters newer than FriBidi's tables join as the
/// shaper knows them.
FriBidiJoiningType joiningOf(gunichar character);

constexpr bool isTransparentToJoining(FriBidiJoiningType joining)
{
    return FRIBIDI_IS_JOINING_TYPE_T(joining) || FRIBIDI_IS_JOINING_TYPE_G(joining);
}

/// Marks and formats without a direction of their own stay in the shaper's run of the letters around them.
bool staysInRun(gunichar character);

} // namespace curtain::platform
