#pragma once

// Directional controls in the form that the system's bidi library handles.

#include <string>
#include <string_view>

namespace curtain::platform {

/// The text, with the directional controls made inert that the bidi algorithm passes over (one that closes nothing,
/// one that opens deeper than its limit and the one that closes that) and those that the system's bidi library
/// mishandles: it reads and writes memory that it has freed when a paragraph nests past the limit, or when an isolate
/// is open at a separator within one of Pango's paragraphs. An inert control is an invisible character of the same
/// length that neither breaks, joins nor takes a direction, so every byte keeps its place and every other character
/// is laid out as before. Answers the text itself when it has no such control, and otherwise `copy`.
std::string_view disarmDirectionalControls(std::string_view text, std::string& copy);

} // namespace curtain::platform
