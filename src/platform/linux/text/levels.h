#pragma once

// The explicit levels of a text, followed as the bidi algorithm follows them, with its limit: the text in the form that
// the system's bidi library handles, and what a layout of a part of a text needs from the text before and after it.

#include "platform/linux/text/directional_controls.h"

#include <pango/pango.h>

#include <string>
#include <string_view>

namespace curtain::platform {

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

/// That of the first letter that has one, as Pango finds a paragraph's direction.
PangoDirection directionOf(std::string_view text);

} // namespace curtain::platform
