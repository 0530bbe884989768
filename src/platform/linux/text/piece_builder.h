#pragma once

// The pieces of a long text that the line breaker lays out one after another. A piece is laid out alone, so it takes
// marks that stand for the text around it: the paragraph's direction, the explicit levels open at its start and the
// letter last before it, the ends of the isolates that it leaves open, and what keeps Pango from ignoring its
// embeddings, with the spans of it within which no line may break.

#include "platform/linux/text/levels.h"
#include "platform/linux/text/piece.h"
#include "platform/linux/text/stand_ins.h"

#include <pango/pango.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace curtain::platform {

/// Where lines may break within a part of a text, as far as the cost of laying it out goes.
struct Breaks {
    /// The spans within which no line may break.
    std::vector<Span> unbreakable;
    /// The places between clusters before a character without width. Where a box cannot hold the character that
    /// starts a line, Pango measures the rest of the line again at each of them.
    std::size_t beforeNoWidth = 0;
};

/// Unicode's line breaking allows a break where its clusters allow none, as between a space and a mark after it or
/// before a skin tone that follows no emoji. Pango aborts when a box narrower than such a cluster has it break there,
/// so those breaks are taken away, which leaves every text without them as it was. These are the spans of a part of a
/// text within which no line may break: each pair of characters around such a place, and where pairs overlap, the run
/// of them. It counts the places before characters without width too.
Breaks breaksIn(PangoContext* context, std::string_view text, Span within);

struct Paragraph {
    std::size_t end = 0;
    std::size_t next = 0;
};

/// Of the paragraph that holds the byte at `from`: where it ends, before its break if it has one, and where the next
/// one starts. The text's end may cut it short.
Paragraph paragraphAt(std::string_view text, std::size_t from);

/// Makes the pieces of one text in turn, each from where the one before it ended.
class PieceBuilder {
public:
    /// Of a text whose stand-ins are `standIns`.
    PieceBuilder(PangoContext* context, StandIns& standIns);

    /// The text from `bytes.start` to `bytes.end`, with marks before it where Pango would take another direction for
    /// its first paragraph than that paragraph has within the whole text, where embeddings, overrides or isolates are
    /// open at its start, or where the letter last before the piece decides the direction of its first characters.
    Piece pieceOf(std::string_view text, Span bytes, const std::vector<Span>& unbreakable);

    /// Whether the next piece starts within a paragraph.
    bool continues() const { return m_continues; }

    /// Where a line that is kept starts a paragraph: that paragraph's direction, which one without a letter of either
    /// direction after it takes.
    void startParagraph(PangoDirection direction) { m_direction = direction; }

    /// Past a piece that starts at `at` in the text, the next piece starts at `next`, within a paragraph where it
    /// `continues` one.
    void moveOn(std::string_view text, const Piece& piece, std::size_t at, std::size_t next, bool continues);

private:
    /// Pango lays a paragraph whose strong characters are all of one direction out at one level, without the bidi
    /// algorithm, and so ignores its embeddings and overrides, by what the whole paragraph holds. Where a piece holds
    /// part of a paragraph, at its start or its end, and that part alone would have them ignored but the whole would
    /// not, an empty isolate there keeps Pango from ignoring them: it is a neutral character without glyph or width.
    void keepEmbeddings(std::string_view text, Span bytes, Piece& piece);

    /// Whether Pango ignores the embeddings of the whole paragraph of the text that starts at `start`.
    bool wholeIgnoresEmbeddings(std::string_view text, std::size_t start);

    /// Where the piece never ends the outer ones of the controls in effect, Pango takes time for each of them in
    /// vain. The innermost of them alone, right after the paragraph's mark, gives what it holds the same direction as
    /// all of them do, at levels lower by an even number, which orders every line as before. It stays what it is:
    /// an override still forces the direction of its characters, an isolate keeps the ends of embeddings within it
    /// from reaching out, and without an embedding of the paragraph's own direction, or without the innermost isolate
    /// around it, Pango draws the spaces that end the text within them otherwise than one layout of the whole does.
    void shortenLevels(Piece& piece, const DirectionalContext& levels) const;

    /// That of the first paragraph of a piece within the whole text. A paragraph without a letter of either direction
    /// takes that of the paragraph before it.
    PangoDirection wantedDirection(std::string_view piece) const;

    /// Whether Pango gives the first paragraph of a piece alone the direction that it has within the whole text: at
    /// the start of a layout, a paragraph without a letter of either direction takes that of the first letter after.
    bool keepsDirection(std::string_view piece) const;

    /// Ends the bidi algorithm's paragraph but not Pango's, and joins the character before it in line breaking.
    static constexpr std::string_view kSeparator = "\x1c";
    static constexpr std::string_view kEmptyIsolate = "\u2066\u2069";

    PangoContext* m_context;
    StandIns* m_standIns;
    /// Whether the next piece starts within a paragraph.
    bool m_continues = false;
    PangoDirection m_direction = PANGO_DIRECTION_LTR;
    /// Of the text before the next piece within its paragraph.
    DirectionalContext m_levels;
    /// Where the paragraph that holds the next piece's start starts.
    std::size_t m_paragraphStart = 0;
    /// The paragraph last asked whether Pango ignores its embeddings, and the answer.
    std::size_t m_checkedParagraph = std::string_view::npos;
    bool m_ignoresEmbeddings = false;
};

} // namespace curtain::platform
