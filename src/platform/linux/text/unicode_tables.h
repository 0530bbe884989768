/*
 * Sorted ranges of characters that `rangeOf` in unicode_classes.cpp searches by halves: it takes
 * the first range whose `last` is not below the character, then checks that range's `first`. That
 * holds only while each table ascends and its ranges do not overlap. `startsEmojiRun` turns
 * characters away before it looks here, with bounds that repeat the ends of the basic plane's
 * table, 0x231a and 0x2b55; should a newer table reach beyond them, those bounds have to move too,
 * or the added ranges are never found.
 */
#pragma once

// Tables of Unicode 15.0.0 that the libraries lack, or hold for an older version: made by
// tools/unicode_tables.py from the Unicode Character Database, joining types against FriBidi's own tables
// (10.0.0). Made, not edited: run the script again for a newer version.

#include <fribidi.h>

namespace curtain::platform::unicode_tables {

// A stretch of characters with both ends included, so a single character has the same value twice.
// In the basic plane's emoji, 0x23ea finds {0x23e9, 0x23ec} and lies within it; 0x23f1 finds
// {0x23f3, 0x23f3}, the first range not to end before it, and is refused because that one starts
// later.
struct CharacterRange {
    char32_t first;
    // The search is ordered by this member, by name, so each type of range that is searched needs
    // one.
    char32_t last;
};

// A stretch whose characters all join alike. `joiningOf` asks this table first, so an entry here
// wins over both the test for marks and FriBidi's own answer. For instance 0x0884 lies in {0x0883,
// 0x0885} and gets that range's type, while 0x0887 falls in the gap before 0x0889 and goes on to
// the other two.
struct JoiningRange {
    char32_t first;
    char32_t last;
    // Handed back by `joiningOf` as it stands, hence FriBidi's own type: callers cannot tell which
    // source answered.
    FriBidiJoiningType joining;
};

// clang-format off
/// Emoji_Presentation (emoji-data.txt) within the basic plane.
inline constexpr CharacterRange kEmojiPresentationInBasicPlane[] = {
    {0x231a, 0x231b},
    {0x23e9, 0x23ec},
    {0x23f0, 0x23f0},
    {0x23f3, 0x23f3},
    {0x25fd, 0x25fe},
    {0x2614, 0x2615},
    {0x2648, 0x2653},
    {0x267f, 0x267f},
    {0x2693, 0x2693},
    {0x26a1, 0x26a1},
    {0x26aa, 0x26ab},
    {0x26bd, 0x26be},
    {0x26c4, 0x26c5},
    {0x26ce, 0x26ce},
    {0x26d4, 0x26d4},
    {0x26ea, 0x26ea},
    {0x26f2, 0x26f3},
    {0x26f5, 0x26f5},
    {0x26fa, 0x26fa},
    {0x26fd, 0x26fd},
    {0x2705, 0x2705},
    {0x270a, 0x270b},
    {0x2728, 0x2728},
    {0x274c, 0x274c},
    {0x274e, 0x274e},
    {0x2753, 0x2755},
    {0x2757, 0x2757},
    {0x2795, 0x2797},
    {0x27b0, 0x27b0},
    {0x27bf, 0x27bf},
    {0x2b1b, 0x2b1c},
    {0x2b50, 0x2b50},
    {0x2b55, 0x2b55},
};

/// Emoji_Presentation (emoji-data.txt) above the basic plane, but for Regional_Indicator (PropList.txt) and
/// Emoji_Modifier: the emoji that are such alone.
inline constexpr CharacterRange kEmojiPresentationAlone[] = {
    {0x1f004, 0x1f004},
    {0x1f0cf, 0x1f0cf},
    {0x1f18e, 0x1f18e},
    {0x1f191, 0x1f19a},
    {0x1f201, 0x1f201},
    {0x1f21a, 0x1f21a},
    {0x1f22f, 0x1f22f},
    {0x1f232, 0x1f236},
    {0x1f238, 0x1f23a},
    {0x1f250, 0x1f251},
    {0x1f300, 0x1f320},
    {0x1f32d, 0x1f335},
    {0x1f337, 0x1f37c},
    {0x1f37e, 0x1f393},
    {0x1f3a0, 0x1f3ca},
    {0x1f3cf, 0x1f3d3},
    {0x1f3e0, 0x1f3f0},
    {0x1f3f4, 0x1f3f4},
    {0x1f3f8, 0x1f3fa},
    {0x1f400, 0x1f43e},
    {0x1f440, 0x1f440},
    {0x1f442, 0x1f4fc},
    {0x1f4ff, 0x1f53d},
    {0x1f54b, 0x1f54e},
    {0x1f550, 0x1f567},
    {0x1f57a, 0x1f57a},
    {0x1f595, 0x1f596},
    {0x1f5a4, 0x1f5a4},
    {0x1f5fb, 0x1f64f},
    {0x1f680, 0x1f6c5},
    {0x1f6cc, 0x1f6cc},
    {0x1f6d0, 0x1f6d2},
    {0x1f6d5, 0x1f6d7},
    {0x1f6dc, 0x1f6df},
    {0x1f6eb, 0x1f6ec},
    {0x1f6f4, 0x1f6fc},
    {0x1f7e0, 0x1f7eb},
    {0x1f7f0, 0x1f7f0},
    {0x1f90c, 0x1f93a},
    {0x1f93c, 0x1f945},
    {0x1f947, 0x1f9ff},
    {0x1fa70, 0x1fa7c},
    {0x1fa80, 0x1fa88},
    {0x1fa90, 0x1fabd},
    {0x1fabf, 0x1fac5},
    {0x1face, 0x1fadb},
    {0x1fae0, 0x1fae8},
    {0x1faf0, 0x1faf8},
};

/// Joining types of ArabicShaping.txt, D, R, L and C, where FriBidi's differ.
inline constexpr JoiningRange kNewerJoiningTypes[] = {
    {0x0856, 0x0858, FRIBIDI_JOINING_TYPE_R},
    {0x0870, 0x0882, FRIBIDI_JOINING_TYPE_R},
    {0x0883, 0x0885, FRIBIDI_JOINING_TYPE_C},
    {0x0886, 0x0886, FRIBIDI_JOINING_TYPE_D},
    {0x0889, 0x088d, FRIBIDI_JOINING_TYPE_D},
    {0x088e, 0x088e, FRIBIDI_JOINING_TYPE_R},
    {0x08b5, 0x08b5, FRIBIDI_JOINING_TYPE_D},
    {0x08be, 0x08c8, FRIBIDI_JOINING_TYPE_D},
    {0x1878, 0x1878, FRIBIDI_JOINING_TYPE_D},
    {0x10d00, 0x10d00, FRIBIDI_JOINING_TYPE_L},
    {0x10d01, 0x10d21, FRIBIDI_JOINING_TYPE_D},
    {0x10d22, 0x10d22, FRIBIDI_JOINING_TYPE_R},
    {0x10d23, 0x10d23, FRIBIDI_JOINING_TYPE_D},
    {0x10f30, 0x10f32, FRIBIDI_JOINING_TYPE_D},
    {0x10f33, 0x10f33, FRIBIDI_JOINING_TYPE_R},
    {0x10f34, 0x10f44, FRIBIDI_JOINING_TYPE_D},
    {0x10f51, 0x10f53, FRIBIDI_JOINING_TYPE_D},
    {0x10f54, 0x10f54, FRIBIDI_JOINING_TYPE_R},
    {0x10f70, 0x10f73, FRIBIDI_JOINING_TYPE_D},
    {0x10f74, 0x10f75, FRIBIDI_JOINING_TYPE_R},
    {0x10f76, 0x10f81, FRIBIDI_JOINING_TYPE_D},
    {0x10fb0, 0x10fb0, FRIBIDI_JOINING_TYPE_D},
    {0x10fb2, 0x10fb3, FRIBIDI_JOINING_TYPE_D},
    {0x10fb4, 0x10fb6, FRIBIDI_JOINING_TYPE_R},
    {0x10fb8, 0x10fb8, FRIBIDI_JOINING_TYPE_D},
    {0x10fb9, 0x10fba, FRIBIDI_JOINING_TYPE_R},
    {0x10fbb, 0x10fbc, FRIBIDI_JOINING_TYPE_D},
    {0x10fbd, 0x10fbd, FRIBIDI_JOINING_TYPE_R},
    {0x10fbe, 0x10fbf, FRIBIDI_JOINING_TYPE_D},
    {0x10fc1, 0x10fc1, FRIBIDI_JOINING_TYPE_D},
    {0x10fc2, 0x10fc3, FRIBIDI_JOINING_TYPE_R},
    {0x10fc4, 0x10fc4, FRIBIDI_JOINING_TYPE_D},
    {0x10fc9, 0x10fc9, FRIBIDI_JOINING_TYPE_R},
    {0x10fca, 0x10fca, FRIBIDI_JOINING_TYPE_D},
    {0x10fcb, 0x10fcb, FRIBIDI_JOINING_TYPE_L},
};
// clang-format on

} // namespace curtain::platform::unicode_tables
