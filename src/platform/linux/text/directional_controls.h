#pragma once

// The directional controls and breaks of a text, and where the explicit levels stand at a place of a paragraph, for a
// layout of part of a text.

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
/// the limit that are still open, and whether a separator has ended the levels for the rest of the paragraph.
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
