#pragma once

// The explicit levels of a text, followed as the bidi algorithm follows them (UAX #9, X1-X10), with its limit: the
// text in the form that the system's bidi library handles, and the carry of the levels from one piece of a text to the
// next, which a layout of a part of a text needs from the text before and after it. Each rule is named where it is
// followed, in levels.cpp. Bidi classes are FriBidi's.

#include "platform/linux/text/directional_controls.h"

#include <pango/pango.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace curtain::platform {

/// The kinds of letter that decide the direction of the characters after them that have none of their own. Arabic
/// letters make the digits after them Arabic ones.
enum class Letter { LeftToRight, RightToLeft, Arabic };

/// A character without glyph or width that is a letter of the kind.
std::string_view markOf(Letter letter);

/// What the explicit levels at a place of a paragraph hold that no character can open again: the controls nested past
/// the limit that are still open (X1's overflow isolate and overflow embedding counts), and whether a separator has
/// ended the levels for the rest of the paragraph.
struct DirectionalCarry {
    int overflowIsolates = 0;
    int overflowEmbeddings = 0;
    bool isPastSeparator = false;
};

/// Where the explicit levels stand at a place within a paragraph, for a layout of the text from there on. After a
/// mark of the paragraph's direction, the controls of `open` open every embedding, override and isolate in effect,
/// from the outermost, each isolate after the kind of letter last before it outside, and `letter` gives the kind last
/// before the place where the levels alone would give another. What they cannot say is carried.
struct DirectionalContext {
    struct Open {
        std::string controls;
        bool isIsolate = false;
        bool isRightToLeft = false;
        bool isOverride = false;
        /// For an isolate, the mark of the letter before it, where its level alone gives another.
        std::string_view outside;
    };

    std::vector<Open> open;
    std::string letter;
    DirectionalCarry carry;

    /// Those of the open ones from the `from`th on.
    std::string controls(std::size_t from = 0) const;

    /// How many of the open ones the text leaves open all along: it ends none of them before its first paragraph
    /// ends. Those give a layout of the text no more than the direction of the level above them.
    std::size_t reachedBy(std::string_view text) const;

    /// Where the levels stand after the ends of isolates that `text` starts with. Within a layout of the text, such an
    /// end closes nothing, and so is what it is in the whole: a neutral character at the level around the isolate.
    DirectionalContext afterLeadingEnds(std::string_view text) const;
};

/// The text, with the directional controls made inert that the bidi algorithm passes over (one that opens deeper than
/// its limit, and the one that closes that) and those that the system's bidi library mishandles: it reads and writes
/// memory that it has freed when a paragraph nests past the limit, or when an isolate is open at a separator within
/// one of Pango's paragraphs. Levels count from each paragraph's direction as Pango finds it. An inert control is an
/// invisible character of the same length that neither breaks, joins nor takes a direction, so every byte keeps its
/// place and every other character is laid out as before. From byte `from` on, the paragraph there continues one
/// whose levels left `carry`. Answers the text itself when it has no such control, and otherwise `copy`.
std::string_view disarmDirectionalControls(std::string_view text, std::string& copy, const DirectionalCarry& carry = {},
                                           std::size_t from = 0);

/// Marks to follow `text` where `after` follows it within its paragraph, so that a layout of `text` alone resolves the
/// isolates still open at its end as a layout of both would: each one's end, the letter that decides an isolate of the
/// first strong direction, and the kind of letter after each end.
std::string directionalSuffix(std::string_view text, std::string_view after, const DirectionalCarry& carry = {},
                              std::size_t from = 0);

/// Of the text as disarmed above, where the explicit levels of the paragraph that holds byte `at` stand there.
DirectionalContext directionalContextAt(std::string_view text, std::size_t at, const DirectionalCarry& carry = {},
                                        std::size_t from = 0);

/// That of the first letter that has one, as Pango finds a paragraph's direction (P2-P3, but that a control that opens
/// an embedding or an override counts as a letter, and so do the letters within isolates).
PangoDirection directionOf(std::string_view text);

} // namespace curtain::platform
