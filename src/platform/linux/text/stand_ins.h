#pragma once

// What stands before a piece of a long text, laid out alone, for the text before it, and after it for the text after
// it, so that its first and last letters join, and its first characters take the font and the script, as one layout of
// the whole text gives them: a joiner for a letter beyond the cut that joins the letter at the cut, a word joiner
// before a mark that starts the piece, the font of the characters before the piece for characters without glyph that
// start it, and a character of the script that one layout gives them. None of these draws or takes any width, and a
// piece that needs none has none.

#include "platform/linux/text/handles.h"
#include "platform/linux/text/joining_letters.h"
#include "platform/linux/text/piece.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace curtain::platform {

/// The stand-ins of the pieces of one text, which the pieces are cut from in order.
class StandIns {
public:
    StandIns(std::string_view text, PangoContext* context, const PangoFontDescription* font)
        : m_text(text)
        , m_joining(text, context, font)
    {
    }

    /// What stands before the piece that starts at `at`: a joiner where the letter before joins, or else, where the
    /// piece starts with a mark, a word joiner, since the shaper gives a mark that starts a text with nothing before
    /// it a dotted circle to sit on, which one layout, seeing the characters before the line, does not.
    std::string_view before(std::size_t at);

    /// A joiner after the piece that ends at `end`, where its last letter joins the one after it.
    std::string_view after(std::size_t end);

    /// Where the next piece, at `next`, `continues` a paragraph and starts with characters that take the font of those
    /// before them, finds that font, as the layout of the piece before, at `at`, gives it in its `lines`, and their
    /// script; where it starts with digits or punctuation, which have no script of their own either, their script.
    void findLeadingFont(const Piece& piece, const std::vector<PangoLayoutLine*>& lines, std::size_t at,
                         std::size_t next, bool continues);

    /// Whether the piece at `at` starts with characters that its layout gives another font or script than one layout
    /// of the whole text does: then the piece names that font for them, or has a character of that script stand
    /// before them, and is to be laid out again.
    bool takesLeadingFont(Piece& piece, PangoLayout* layout, std::size_t at) const;

    /// Where the piece at `at` starts with digits or punctuation, which have glyphs of their own, so that its layout
    /// gives them the font that it would give them in one layout, but would give them another script than one layout
    /// does, has a character of that script stand before them. Of a piece whose spans within which no line may break
    /// are found.
    void standInLeadingScript(Piece& piece, std::size_t at) const;

private:
    bool standInScript(Piece& piece) const;
    static void addUnbreakableFirst(Piece& piece);

    std::string_view m_text;
    JoiningLetters m_joining;
    /// The font that the characters at `m_leadingAt` take in one layout, over so many bytes.
    FontDescription m_leadingFont;
    std::size_t m_leadingAt = 0;
    std::size_t m_leadingBytes = 0;
    GUnicodeScript m_leadingScript = G_UNICODE_SCRIPT_COMMON;
    std::string m_scriptStandIn;
};

} // namespace curtain::platform
