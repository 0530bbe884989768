#pragma once

// What the characters of a text are to the bidi algorithm's explicit levels (UAX #9, X1-X8): the controls of
// embeddings, overrides and isolates and their ends, and the breaks that end its paragraphs (P1), read a byte at a
// time; and what a paragraph's controls leave Pango to do. Following the levels themselves, and carrying them from one
// piece of a text to the next, is levels.h's.

#include <cstddef>
#include <string_view>

namespace curtain::platform {

/// What a character is to the explicit levels.
enum class Control {
    None,
    LeftToRight, // LRE, LRO, LRI
    RightToLeft, // RLE, RLO, RLI
    FirstStrong, // FSI
    PopEmbedding, // PDF
    PopIsolate, // PDI
    Paragraph, // a break that ends Pango's paragraph, and with it every embedding and isolate
    Separator, // one that separates the bidi algorithm's paragraphs within one of Pango's
};

/// A character as the explicit levels read it, and its length in bytes.
struct Character {
    Control control = Control::None;
    bool isIsolate = false;
    bool isOverride = false;
    std::size_t length = 1;
};

/// Of the character at byte `at`.
Character characterAt(std::string_view text, std::size_t at);

/// Every directional control and break starts with one of these bytes.
bool mayStartControl(char byte);

/// Whether the text holds a control that opens an embedding or an override.
bool holdsEmbeddings(std::string_view text);

/// Whether Pango gives every character of one of its paragraphs the paragraph's level at once, leaving its embeddings
/// and overrides without effect. It does so where the paragraph holds no isolate and its strong characters, those
/// controls among them, seem to leave the bidi algorithm nothing to do: in a left-to-right paragraph where nothing is
/// of the other direction nor Arabic, in a right-to-left one where nothing is a digit and every strong character is
/// of its direction. The paragraph's direction is that of its first strong character, as Pango finds it where the
/// paragraph has such controls. So it depends on the whole paragraph, which a layout of a part of it lacks.
bool ignoresEmbeddings(std::string_view paragraph);

/// How many embedding, override and isolate controls, and ends of them, the text holds, counting no further than
/// `most`.
std::size_t countDirectionalControls(std::string_view text, std::size_t most);

} // namespace curtain::platform
