#include "platform/linux/text/line_breaker.h"

#include "base/saturate.h"
#include "platform/linux/text/directional_controls.h"
#include "platform/linux/text/emoji_runs.h"
#include "platform/linux/text/guarded_layout.h"
#include "platform/linux/text/levels.h"
#include "platform/linux/text/piece.h"
#include "platform/linux/text/piece_builder.h"
#include "platform/linux/text/run_starts.h"
#include "platform/linux/text/stand_ins.h"
#include "platform/linux/text/unicode_classes.h"
#include "platform/text_limits.h"
#include "platform/text_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace curtain::platform {

namespace {

/// The width that a box gives a layout's lines. Past the widest that is worth laying out, they wrap.
float wrapWidth(float width, float widest)
{
    return width > 0 ? std::min(width, widest) : widest;
}

/// A layout of a piece. Lines wrap at `width`, that of a box or of the widest block; without one they break only
/// at breaks.
Owned<PangoLayout> layOut(PangoContext* context, const PangoFontDescription* font, const Piece& piece,
                          std::optional<float> width)
{
    LayoutRequest request{.context = context, .font = font, .width = width, .unbreakable = piece.unbreakable};
    // The joiners are shaped apart from the letters, as the shaper's context of them, as the letters beyond a line
    // are in one layout: where an override lays letters out from the left, the shaper turns them round with their
    // context, and joins the letters at the ends of a line only as the context falls.
    constexpr std::size_t kJoiner = std::string_view("\u200d").size();
    if (piece.joinerBefore)
        request.apart.push_back({piece.mark.size() - kJoiner, piece.mark.size()});
    if (!piece.joinerAfter.empty())
        request.apart.push_back(
            {piece.mark.size() + piece.text.size(), piece.mark.size() + piece.text.size() + kJoiner});
    if (piece.separator != std::string::npos)
        request.hidden.push_back({piece.separator, piece.separator + 1});
    if (piece.scriptStandIn != std::string::npos) {
        const char* const standIn = piece.mark.data() + piece.scriptStandIn;
        const Span letter{piece.scriptStandIn,
                          piece.scriptStandIn + static_cast<std::size_t>(g_utf8_next_char(standIn) - standIn)};
        request.hidden.push_back(letter);
        request.hiddenFont = piece.standInFont;
        request.hiddenFontSpan = letter;
    }
    if (piece.leadingFont) {
        request.spanFont = piece.leadingFont;
        request.fontSpan = {piece.mark.size(), piece.mark.size() + piece.leadingBytes};
    }
    const bool isMarked = !piece.mark.empty() || !piece.joinerAfter.empty() || !piece.suffix.empty();
    // The joiner goes right after the last letter, before the ends of the isolates that the piece leaves open.
    const std::string marked =
        isMarked ? piece.mark + std::string(piece.text) + std::string(piece.joinerAfter) + piece.suffix : std::string();
    // Each piece of a long text with its own nesting.
    request.text = isMarked ? std::string_view(marked) : piece.text;
    request.carry = piece.carry;
    request.carriedFrom = piece.mark.size();
    request.isKept = true;
    return layOut(request);
}

/// Whether a paragraph of the text starts more runs than so many, so that a line that holds it whole has more.
bool startsMoreRunsThan(std::string_view text, std::string_view before, std::size_t most)
{
    return countRuns(text, most, {.isByLine = true, .before = before}).starts > most;
}

std::size_t startOfCharacter(std::string_view text, std::size_t at)
{
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80)
        --at;
    return at;
}

/// The lines of a text that a box shows, from layouts of pieces of the text. Pango takes time quadratic in the length
/// of a paragraph that it has to break within words, so a long text is laid out a few lines at a time, and of a
/// paragraph that the box cuts short, only as much as the box shows.
class LineBreaker {
public:
    /// Lines wider than `largest` wrap just past it, and no more lines are laid out than make a block higher.
    LineBreaker(PangoContext* context, const PangoFontDescription* font, const CCSize& limit, float lineHeight,
                const CCSize& largest)
        : m_context(context)
        , m_font(font)
        , m_limit(limit)
        , m_lineHeight(lineHeight)
        , m_widest(largest.width + 1)
        , m_highest(largest.height)
    {
    }

    /// Whether the box is narrower than the widest block, so that a paragraph may take more than one line.
    bool isBoxed() const { return m_limit.width > 0 && m_limit.width < m_widest; }

    /// Whether a line was wider than the largest block, or held more runs than any text worth drawing has, so that the
    /// block is laid out only so far: the text then counts as at least this wide.
    std::optional<float> tooWide() const { return m_isTooWide ? std::optional(m_widest) : std::nullopt; }

    /// Without a box, the narrowest largest block, by its width, that would have broken the text as this one did.
    std::optional<float> narrowestAlike() const
    {
        return m_limit.width > 0 || !m_alikeFrom ? std::nullopt : std::optional(*m_alikeFrom - 1);
    }

    void breakText(std::string_view text, std::vector<Owned<PangoLayout>>& layouts, std::vector<PangoLayoutLine*>& kept)
    {
        // Made inert once for the whole text, the controls in effect at a cut are those that the next piece opens.
        std::string disarmed;
        text = disarmDirectionalControls(text, disarmed);
        const UnboxedLine first = unboxedLineOf(text);
        if (first.isPlain && first.isTooBusy) {
            m_isTooWide = true;
            return;
        }
        StandIns standIns(text, m_context, m_font);
        m_standIns = &standIns;
        PieceBuilder pieces(m_context, standIns);
        m_pieces = &pieces;
        Progress progress{text, first.isPlain && isOnePiece(text, first) ? text.size() : text_limits::kFirstPiece};
        do {
            if (!breakPiece(progress, layouts, kept))
                return;
        } while ((progress.at < text.size() || std::exchange(progress.endsEmpty, false)) && m_height <= m_highest);
    }

private:
    /// Where no box breaks the text's first line: up to where a break of any kind ends it, and whether it is plain,
    /// with no span within it that may not break. Its pieces then cost nothing that bounds their growth, and are never
    /// wider than the widest block without wrapping past it, so they grow, each laid out, until one holds the line and
    /// no more, or is refused; so a plain line that starts more runs than a line may hold is refused before any layout,
    /// and one that ends the text is laid out as one piece where that costs no more than the pieces would before one
    /// was refused as too wide or too busy: so where it is no longer than kLongestOnePiece, as long as the busiest line
    /// of letters of two scripts by turns. A rich text measures many long starts of such a text.
    struct UnboxedLine {
        std::size_t end = 0;
        bool isPlain = false;
        bool isTooBusy = false;
    };

    UnboxedLine unboxedLineOf(std::string_view text) const
    {
        if (isBoxed() || text.size() <= text_limits::kFirstPiece)
            return {};
        UnboxedLine line;
        for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
            if (isLineBreak(g_utf8_get_char(at)))
                break;
            line.end = static_cast<std::size_t>(g_utf8_next_char(at) - text.data());
        }
        // A line of no more bytes than a line may hold runs has no more runs. Where the line is neither refused nor
        // laid out as one piece, whether it is plain changes nothing, and is not looked for.
        line.isTooBusy = line.end > text_limits::kMostRunsOfALine
            && startsMoreRunsThan(text.substr(0, line.end), {}, text_limits::kMostRunsOfALine);
        line.isPlain =
            (line.isTooBusy || isOnePiece(text, line)) && breaksIn(m_context, text, {0, line.end}).unbreakable.empty();
        return line;
    }

    static bool isOnePiece(std::string_view text, const UnboxedLine& line)
    {
        return line.end == text.size() && text.size() <= text_limits::kLongestOnePiece;
    }

    static constexpr std::size_t kUnsettledLines = 2;

    /// How much a piece too short to settle a line grows: by kGrowthOfOneLine where it growsAsOneLine, and where its
    /// one line stops far short of a box's edge, by as much as makes the few lines that a piece holds where lines are
    /// long, by the line's width, up to kGrowthOfOneLine and as far as its runs allow, since a long line is laid out
    /// again at each growth.
    std::size_t growthOf(std::string_view text, std::size_t at, std::size_t pieceSize,
                         const std::vector<PangoLayoutLine*>& lines)
    {
        if (growsAsOneLine(text, at, pieceSize, lines))
            return text_limits::kGrowthOfOneLine;
        if (m_limit.width <= 0 || lines.size() != 1 || at + pieceSize >= text.size())
            return 2;
        const double width = std::max(double(widthOf(lines[0])), 1.0);
        const double fills = double(kUnsettledLines + 2) * wrapWidth(m_limit.width, m_widest) / width;
        // Pango takes time quadratic in a line's runs, and a line of too many is laid out in vain.
        const double runs = double(text_limits::kMostRunsOfOneLine) / std::max(g_slist_length(lines[0]->runs), 1u);
        return static_cast<std::size_t>(std::clamp(std::min(fills, runs), 2.0, double(text_limits::kGrowthOfOneLine)));
    }

    /// Whether a piece may grow by kGrowthOfOneLine at once, with the same lines as if it had grown twice at a time:
    /// so where no box breaks its one line, and the text that it grows into breaks no line nor paragraph, so that each
    /// piece on the way would have held one line and grown, but where it turns out to hold too many unbreakable spans.
    /// It takes Pango no longer than those pieces would: the text that it grows into starts no more runs than a line
    /// may hold, and is narrower than the widest block by the piece's width for its bytes.
    bool growsAsOneLine(std::string_view text, std::size_t at, std::size_t pieceSize,
                        const std::vector<PangoLayoutLine*>& lines)
    {
        if (m_limit.width > 0 || lines.size() != 1 || at + pieceSize >= text.size())
            return false;
        const std::string_view into = text.substr(at, text_limits::kGrowthOfOneLine * pieceSize);
        const double growth = double(into.size()) / double(pieceSize);
        if (passesWidest(static_cast<float>(growth * widthOf(lines[0]))))
            return false;
        return !holdsLineBreak(into) && !startsMoreRunsThan(into, text.substr(0, at), text_limits::kMostRunsOfALine);
    }

    /// Where a piece ends, and whether its lines are settled: so when it ends the text, or ends where a paragraph
    /// does, since no later text changes its lines; then `next` is where the next piece starts, within a paragraph if
    /// it `continues` one.
    struct Cut {
        std::size_t end = 0;
        bool isWhole = false;
        bool isSettled = false;
        std::size_t next = 0;
        bool continues = false;
    };

    /// Whether a width passes the widest block's. Where it does not, no block narrower than it, with a pixel for the
    /// rounding, would answer alike.
    bool passesWidest(float width)
    {
        if (width > m_widest)
            return true;
        if (m_alikeFrom)
            m_alikeFrom = std::max(*m_alikeFrom, width + 1);
        return false;
    }

    /// A layout wraps its lines at the widest block's width, and shapes a long run of emoji by it. One that wrapped no
    /// line and held no such run would have been the same with a block as narrow as its widest line, and a pixel
    /// more for the rounding of its width.
    void noteWidthsOf(PangoLayout* layout)
    {
        if (!m_alikeFrom)
            return;
        if (mayHoldLongEmojiRun(pango_layout_get_text(layout))) {
            m_alikeFrom.reset();
            return;
        }
        GSList* const lines = pango_layout_get_lines_readonly(layout);
        for (GSList* entry = lines; entry; entry = entry->next) {
            auto* const line = static_cast<PangoLayoutLine*>(entry->data);
            if (entry != lines && !line->is_paragraph_start) {
                m_alikeFrom.reset();
                return;
            }
            m_alikeFrom = std::max(*m_alikeFrom, widthOf(line) + 1);
        }
    }

    /// Where the box is no narrower than the widest block, a line of the layout that its paragraph goes on after is
    /// wider than that: any text after it only adds to its paragraph.
    bool wrapsPastWidest(const std::vector<PangoLayoutLine*>& lines) const
    {
        // A line separator ends a line within its paragraph, as a box of any width ends it.
        const auto continues = [](PangoLayoutLine* line) {
            return !line->is_paragraph_start
                && !std::string_view(pango_layout_get_text(line->layout), line->start_index).ends_with("\u2028");
        };
        return !(m_limit.width > 0 && m_limit.width < m_widest) && lines.size() > 1
            && std::any_of(lines.begin() + 1, lines.end(), continues);
    }

    static bool isTooBusyToLayOut(PangoLayout* layout, const PangoLayoutLine& line)
    {
        if (g_slist_length(line.runs) > text_limits::kMostRunsOfALine)
            return true;
        const std::string_view text(pango_layout_get_text(layout) + line.start_index, line.length);
        return countDirectionalControls(text, text_limits::kMostControlsOfALine + 1)
            > text_limits::kMostControlsOfALine;
    }

    static Cut cutAt(std::string_view text, std::size_t at, std::size_t reach, const std::vector<Span>& unbreakable)
    {
        if (reach == text.size())
            return {text.size(), true, true, text.size()};
        const Paragraph last = lastParagraph(text.substr(0, reach), at, unbreakable);
        return last.next < reach ? Cut{last.end, false, true, last.next} : Cut{reach, false, false, reach};
    }

    struct Resumption {
        std::size_t at = 0;
        /// Past a paragraph of which the box shows no more.
        bool skipsOn = false;
        bool endsEmpty = false;
    };

    /// Keeps those of the first `settled` lines that the box shows.
    void takeLines(std::string_view text, const std::vector<PangoLayoutLine*>& lines, std::size_t settled,
                   const auto& startOf, bool isWhole, Resumption& next, std::vector<PangoLayoutLine*>& kept)
    {
        for (std::size_t line = 0; line < settled; ++line) {
            if (take(*lines[line], line == 0, kept))
                continue;
            // The box shows no more of this paragraph.
            const Paragraph paragraph = paragraphAt(text, startOf(line));
            if (!isWhole && paragraph.next >= next.at) {
                next.at = paragraph.next;
                next.skipsOn = true;
                // A text that ends in a break ends in an empty paragraph.
                next.endsEmpty = paragraph.next == text.size() && paragraph.end < paragraph.next;
                return;
            }
            while (line + 1 < settled && startOf(line + 1) < paragraph.next)
                ++line;
        }
    }

    /// Where the last line of a piece might end, as far as the piece shows: before its last cluster that a line may
    /// start with, or failing that, that any line break leaves whole, or failing that, at its end.
    std::size_t lastBreakIn(std::string_view piece) const
    {
        std::vector<PangoLogAttr> breaks(g_utf8_strlen(piece.data(), std::ssize(piece)) + 1);
        pango_get_log_attrs(piece.data(), static_cast<int>(piece.size()), -1, pango_context_get_language(m_context),
                            breaks.data(), static_cast<int>(breaks.size()));
        std::size_t lineBreak = 0;
        std::size_t clusterBreak = 0;
        const char* character = piece.data();
        // The break at the very end depends on the text after the piece.
        for (std::size_t at = 1; at + 1 < breaks.size(); ++at) {
            character = g_utf8_next_char(character);
            const std::size_t offset = static_cast<std::size_t>(character - piece.data());
            if (breaks[at].is_char_break)
                clusterBreak = offset;
            if (breaks[at].is_char_break && breaks[at].is_line_break)
                lineBreak = offset;
        }
        return lineBreak > 0 ? lineBreak : clusterBreak > 0 ? clusterBreak : piece.size();
    }

    /// Where one layout of the whole text ends a line, as a layout of the text after its start without a box shows.
    struct Fitting {
        /// Where the line ends; at the end of its paragraph where the rest of the paragraph fits the box.
        std::size_t end = 0;
        /// Where the line's characters have passed the box's width, if they have within the text looked at.
        std::size_t passed = 0;
    };

    /// The piece that ends the paragraph that holds `at`, or the text.
    static Cut paragraphCut(std::string_view text, std::size_t at)
    {
        const Paragraph paragraph = paragraphAt(text, at);
        return paragraph.end == text.size() ? Cut{text.size(), true, true, text.size()}
                                            : Cut{paragraph.end, false, true, paragraph.next};
    }

    /// Where one layout of the whole text ends the line that starts at `at`, which a piece of `bytes` holds alone and
    /// may not grow past, by its cost: the last place where the line may break before its characters pass the box's
    /// width, looked for in four times those bytes, and then in twice as many each time, or in the rest of the
    /// paragraph where that is less than twice as many. Nothing where that would cost too much; then the pieces after
    /// it within the text looked at are within the same long line, and not looked at again.
    Fitting fittingEnd(std::string_view text, std::size_t at, std::size_t bytes)
    {
        if (at < m_lookedAtTo)
            return {};
        const std::size_t paragraphEnd = paragraphAt(text, at).end;
        for (std::size_t looked = 4 * bytes;; looked *= 2) {
            const std::size_t reach =
                at + 2 * looked >= paragraphEnd ? paragraphEnd : startOfCharacter(text, at + looked);
            const std::optional<Fitting> fitting = fittingIn(text, {at, reach});
            if (fitting && (fitting->passed > 0 || fitting->end == paragraphEnd))
                return *fitting;
            if (!fitting || reach == paragraphEnd) {
                m_lookedAtTo = reach;
                return {};
            }
        }
    }

    /// Where the line that starts the text from `bytes.start` to `bytes.end` ends, from the widths of its characters
    /// in a layout without a box, which Pango lays out in time linear in its bytes, since it looks for no break. As
    /// Pango wraps words, the line ends at the last place where it may break before it passes the box's width, where
    /// white space before that place may hang past the box, and where no such place is, at the last place between
    /// clusters. Nothing where the layout would hold too many unbreakable spans, or where the piece that ends there
    /// might cost too much.
    std::optional<Fitting> fittingIn(std::string_view text, Span bytes)
    {
        const Breaks breaks = breaksIn(m_context, text, bytes);
        if (breaks.unbreakable.size() * (bytes.end - bytes.start) > text_limits::kMostExpectedWork
            || (bytes.end - bytes.start > text_limits::kMostRunsOfOneLine
                && startsMoreRunsThan(text.substr(bytes.start, bytes.end - bytes.start), text.substr(0, bytes.start),
                                      text_limits::kMostRunsOfOneLine)))
            return std::nullopt;
        Piece piece = m_pieces->pieceOf(text, bytes, breaks.unbreakable);
        Owned<PangoLayout> layout = layOut(m_context, m_font, piece, std::nullopt);
        if (m_standIns->takesLeadingFont(piece, layout.get(), bytes.start))
            layout = layOut(m_context, m_font, piece, std::nullopt);
        const char* const laidOut = pango_layout_get_text(layout.get());
        PangoLayoutLine* const line = pango_layout_get_line_readonly(layout.get(), 0);
        int characters = 0;
        const PangoLogAttr* const attributes = pango_layout_get_log_attrs_readonly(layout.get(), &characters);
        if (!line || characters < 1)
            return std::nullopt;
        // Each character's share of the line's width, in logical order.
        std::vector<int> widths(static_cast<std::size_t>(characters), 0);
        for (GSList* run = line->runs; run; run = run->next) {
            auto* const glyphs = static_cast<PangoGlyphItem*>(run->data);
            const auto first =
                static_cast<std::size_t>(g_utf8_pointer_to_offset(laidOut, laidOut + glyphs->item->offset));
            if (first + static_cast<std::size_t>(glyphs->item->num_chars) <= widths.size())
                pango_glyph_item_get_logical_widths(glyphs, laidOut, widths.data() + first);
        }
        // A piece that ends past the line, which wraps there, holds a second line that may be wider than the box, so
        // Pango may measure that line again at each place before a character without width.
        const auto costs = [&](std::size_t from, std::size_t end) {
            const std::size_t places = from < end ? breaksIn(m_context, text, {from, end}).beforeNoWidth : 0;
            return (breaks.unbreakable.size() + places) * (end - bytes.start) > text_limits::kSpanWork;
        };
        const std::int64_t limit = saturate(wrapWidth(m_limit.width, m_widest) * PANGO_SCALE);
        const char* const start = laidOut + piece.mark.size();
        const char* const end = start + piece.text.size();
        std::size_t character = static_cast<std::size_t>(g_utf8_pointer_to_offset(laidOut, start));
        if (character >= widths.size())
            return std::nullopt;
        std::int64_t width = widths[character];
        std::size_t lineBreak = 0;
        std::size_t clusterBreak = 0;
        // Where the line passes the box, where it ends depends on the widest block's width, wherever that lies; where
        // it does not, a block as wide as the most that it came to would have answered alike.
        std::int64_t most = 0;
        const auto passes = [&](std::int64_t upTo) {
            most = std::max(most, upTo);
            if (upTo > limit)
                m_alikeFrom.reset();
            return upTo > limit;
        };
        for (const char* place = g_utf8_next_char(start); place < end && ++character < widths.size();
             place = g_utf8_next_char(place)) {
            const bool hangs = attributes[character - 1].is_white;
            const std::size_t offset = bytes.start + static_cast<std::size_t>(place - start);
            if (passes(width - (hangs ? widths[character - 1] : 0))) {
                const std::size_t last = lineBreak > 0 ? lineBreak : clusterBreak;
                return costs(last, offset) ? std::nullopt : std::optional(Fitting{last, offset});
            }
            if (attributes[character].is_line_break)
                lineBreak = offset;
            if (attributes[character].is_char_break)
                clusterBreak = offset;
            width += widths[character];
        }
        // The last character, which the loop leaves at, may pass the box too.
        if (character < widths.size() && passes(width - (attributes[character].is_white ? widths[character] : 0))) {
            const std::size_t last = lineBreak > 0 ? lineBreak : clusterBreak;
            return costs(last, bytes.end) ? std::nullopt : std::optional(Fitting{last, bytes.end});
        }
        passesWidest(static_cast<float>(std::ceil(static_cast<double>(most) / PANGO_SCALE)));
        return costs(bytes.end, bytes.end) ? std::nullopt : std::optional(Fitting{bytes.end, 0});
    }

    /// Enough for kLinesPerPiece lines of this length and no more than about kSpansPerPiece unbreakable spans as dense
    /// as in the last piece, but where lines are long, a few lines more than wait for the next piece.
    static std::size_t nextPieceSize(std::size_t bytesPerLine, const Piece& last)
    {
        const std::size_t bytesPerSpan = last.text.size() / std::max<std::size_t>(last.unbreakable.size(), 1);
        const std::size_t lines = std::clamp(bytesPerLine * text_limits::kLinesPerPiece, text_limits::kSmallestPiece,
                                             text_limits::kFirstPiece);
        return std::max(
            std::min(lines, std::max(bytesPerSpan * text_limits::kSpansPerPiece, text_limits::kSmallestPiece)),
            bytesPerLine * (kUnsettledLines + 6));
    }

    /// The last paragraph of those from `at` on that a layout takes: the text's end cuts it short, or it ends where a
    /// layout would hold more paragraphs and spans than kSpansByParagraphs.
    static Paragraph lastParagraph(std::string_view text, std::size_t at, const std::vector<Span>& unbreakable)
    {
        auto span = std::ranges::upper_bound(unbreakable, at, {}, &Span::end);
        std::size_t spans = 0;
        Paragraph paragraph = paragraphAt(text, at);
        for (std::size_t paragraphs = 1; paragraph.next < text.size(); ++paragraphs) {
            for (; span != unbreakable.end() && span->start < paragraph.end; ++span)
                ++spans;
            if (spans * (paragraphs + 1) > text_limits::kSpansByParagraphs)
                break;
            paragraph = paragraphAt(text, paragraph.next);
        }
        return paragraph;
    }

    /// What Pango takes time for in a piece of a few lines: each unbreakable span, and where a line is wider than the
    /// box, each place before a character without width, where it measures the rest of the line again.
    std::size_t workOf(const Piece& piece, const Breaks& breaks, const std::vector<PangoLayoutLine*>& lines) const
    {
        return (piece.unbreakable.size() + (overflows(lines) ? breaks.beforeNoWidth : 0)) * piece.text.size();
    }

    /// The same, of a piece not yet laid out, whose lines are taken to be wider than the box if any has been so far.
    std::size_t expectedWork(const Breaks& breaks, std::size_t bytes) const
    {
        return (breaks.unbreakable.size() + (m_hasOverflowed ? breaks.beforeNoWidth : 0)) * bytes;
    }

    bool overflows(const std::vector<PangoLayoutLine*>& lines) const
    {
        return std::ranges::any_of(
            lines, [&](PangoLayoutLine* line) { return widthOf(line) > wrapWidth(m_limit.width, m_widest); });
    }

    /// Keeps the line unless the box has shown as much of its paragraph as it can.
    bool take(PangoLayoutLine& line, bool isFirstOfPiece, std::vector<PangoLayoutLine*>& kept)
    {
        const bool startsParagraph = isFirstOfPiece ? !m_pieces->continues() : bool(line.is_paragraph_start);
        if (startsParagraph)
            m_pieces->startParagraph(static_cast<PangoDirection>(line.resolved_dir));
        m_paragraphHeight = (startsParagraph ? 0 : m_paragraphHeight) + m_lineHeight;
        if (!startsParagraph && m_limit.height > 0 && m_paragraphHeight > m_limit.height)
            return false;
        kept.push_back(&line);
        m_height += m_lineHeight;
        return true;
    }

    /// Where the breaking of a text stands between one piece and the next.
    struct Progress {
        std::string_view text;
        std::size_t pieceSize = 0;
        /// Where the next piece starts.
        std::size_t at = 0;
        /// Where a piece of one line that may not grow ends, where that is past `at`.
        std::size_t forcedEnd = 0;
        /// Where one layout ends the line of a piece of one line that may not grow, where that is past forcedEnd.
        Fitting fitted;
        bool endsEmpty = false;
        /// The least size of a piece found to cost too much, and where, until a piece further on costs far less.
        std::size_t tooCostly = std::numeric_limits<std::size_t>::max();
        std::size_t tooCostlyAt = 0;
        /// The size of the last piece, where the piece after it has grown by kGrowthOfOneLine.
        std::size_t grownFrom = 0;
    };

    /// Where the next piece ends, and where lines may break within it, as Pango finds them in the piece, which has no
    /// text before it.
    struct Plan {
        /// Whether the piece ends where the line's characters pass the box's width.
        bool isFitted = false;
        Breaks breaks;
        Cut cut;
    };

    /// A piece laid out, from `at` in the text.
    struct LaidPiece {
        Piece piece;
        Owned<PangoLayout> layout;
        std::vector<PangoLayoutLine*> lines;
        std::size_t at = 0;

        /// Where a line starts in the text.
        std::size_t startOf(std::size_t line) const
        {
            const std::size_t start = lines[line]->start_index;
            return line == 0 ? at : at + std::max(start, piece.mark.size()) - piece.mark.size();
        }
    };

    /// Lays the next piece out and keeps the lines of it that are settled, or sizes it afresh. False where the text
    /// is laid out no further, since a line is too wide or too busy.
    bool breakPiece(Progress& progress, std::vector<Owned<PangoLayout>>& layouts, std::vector<PangoLayoutLine*>& kept)
    {
        const Plan plan = planOf(progress);
        if (resizesForCost(progress, plan))
            return true;
        if (isTooBusyWithoutABox(progress, plan)) {
            m_isTooWide = true;
            return false;
        }
        LaidPiece laid = layOutPiece(progress, plan);
        const auto isTooBusy = [&](PangoLayoutLine* line) { return isTooBusyToLayOut(laid.layout.get(), *line); };
        if ((m_isTooWide = wrapsPastWidest(laid.lines) || std::ranges::any_of(laid.lines, isTooBusy)))
            return false;
        // The last lines of a piece might break otherwise with the text that follows, so they wait for the next,
        // unless a larger piece would take too long: then a piece of one line ends where it may break last.
        const bool isShort = !plan.cut.isSettled && laid.lines.size() <= kUnsettledLines;
        m_hasOverflowed = m_hasOverflowed || overflows(laid.lines);
        if (!isLaidOutAgain(progress, plan, laid, isShort))
            settle(progress, plan, laid, isShort, layouts, kept);
        return true;
    }

    Plan planOf(const Progress& progress) const
    {
        const std::string_view text = progress.text;
        const std::size_t at = progress.at;
        const Fitting& fitted = progress.fitted;
        // Such a piece that ends where the line's characters pass the box's width wraps where one layout wraps the
        // line, and where the rest of its paragraph fits the line, it ends with the paragraph.
        const bool isFitted = fitted.end > at && fitted.passed > 0;
        const bool endsFitted = fitted.end > at && fitted.passed == 0;
        const std::size_t reach = isFitted           ? fitted.passed
            : endsFitted                             ? fitted.end
            : progress.forcedEnd > at                ? progress.forcedEnd
            : at + progress.pieceSize >= text.size() ? text.size()
                                                     : startOfCharacter(text, at + progress.pieceSize);
        Plan plan{isFitted, breaksIn(m_context, text, {at, reach})};
        plan.cut = isFitted           ? Cut{reach, false, false, reach}
            : endsFitted              ? paragraphCut(text, at)
            : progress.forcedEnd > at ? Cut{progress.forcedEnd, false, true, progress.forcedEnd, true}
                                      : cutAt(text, at, reach, plan.breaks.unbreakable);
        return plan;
    }

    /// A size that suited the text before may cost far more in what follows, and a piece that ends a paragraph is
    /// laid out whatever it costs, so what it may cost is known before. Whether the piece takes another size for it.
    bool resizesForCost(Progress& progress, const Plan& plan) const
    {
        if (progress.forcedEnd > progress.at || progress.pieceSize <= text_limits::kSmallestPiece)
            return false;
        const std::size_t expected = expectedWork(plan.breaks, plan.cut.end - progress.at);
        // A piece grown by more than twice is laid out only where every piece on the way would have grown.
        if (const std::size_t from = std::exchange(progress.grownFrom, 0);
            from > 0 && 4 * expected > text_limits::kMostExpectedWork) {
            progress.pieceSize = 2 * from;
            return true;
        }
        if (expected > text_limits::kMostExpectedWork) {
            progress.tooCostly = progress.pieceSize;
            progress.tooCostlyAt = progress.at;
            progress.pieceSize /= 2;
            return true;
        }
        // Past the place where it was found, so that no piece grows into what was found to cost too much.
        if (4 * expected <= text_limits::kMostExpectedWork && progress.at != progress.tooCostlyAt)
            progress.tooCostly = std::numeric_limits<std::size_t>::max();
        return false;
    }

    /// Without a box narrower than the widest block, a paragraph is one line or too wide, and one of so many runs is
    /// too busy: there is no need to lay it out to know. A piece of no more bytes has no more runs.
    bool isTooBusyWithoutABox(const Progress& progress, const Plan& plan) const
    {
        const std::size_t at = progress.at;
        return !isBoxed() && plan.cut.end - at > text_limits::kMostRunsOfALine
            && startsMoreRunsThan(progress.text.substr(at, plan.cut.end - at), progress.text.substr(0, at),
                                  text_limits::kMostRunsOfALine);
    }

    LaidPiece layOutPiece(const Progress& progress, const Plan& plan)
    {
        const std::size_t at = progress.at;
        LaidPiece laid{m_pieces->pieceOf(progress.text, {at, plan.cut.end}, plan.breaks.unbreakable), nullptr, {}, at};
        laid.layout = layOut(m_context, m_font, laid.piece, wrapWidth(m_limit.width, m_widest));
        noteWidthsOf(laid.layout.get());
        if (m_standIns->takesLeadingFont(laid.piece, laid.layout.get(), at)) {
            laid.layout = layOut(m_context, m_font, laid.piece, wrapWidth(m_limit.width, m_widest));
            noteWidthsOf(laid.layout.get());
        }
        for (GSList* entry = pango_layout_get_lines_readonly(laid.layout.get()); entry; entry = entry->next)
            laid.lines.push_back(static_cast<PangoLayoutLine*>(entry->data));
        return laid;
    }

    /// Whether the piece is laid out again from the same place: ending where it may break last where it does not wrap
    /// where one layout does after all, grown where its lines are few and cheap, or ending where one layout ends its
    /// one line.
    bool isLaidOutAgain(Progress& progress, const Plan& plan, const LaidPiece& laid, bool isShort)
    {
        const std::vector<PangoLayoutLine*>& lines = laid.lines;
        if (plan.isFitted && (lines.size() != 2 || laid.startOf(1) != progress.fitted.end)) {
            progress.fitted = {};
            return true;
        }
        if (isShort && !plan.isFitted && 2 * progress.pieceSize < progress.tooCostly
            && workOf(laid.piece, plan.breaks, lines) <= text_limits::kSpanWork) {
            const std::size_t growth = growthOf(progress.text, progress.at, progress.pieceSize, lines);
            progress.grownFrom =
                growth > 2 && growth * progress.pieceSize < progress.tooCostly ? progress.pieceSize : 0;
            progress.pieceSize *= progress.grownFrom > 0 ? growth : 2;
            return true;
        }
        if (!isShort || lines.size() != 1)
            return false;
        progress.forcedEnd = progress.at + lastBreakIn(laid.piece.text);
        // That may be short of where one layout ends the line, which holds more where the text after the piece fits it
        // too, and a line that ends where its piece does keeps the width of the space at its end, which a line that
        // wraps there does not. A line below what the box shows of its paragraph is not drawn, wherever it ends.
        const bool isShown =
            !m_pieces->continues() || !(m_limit.height > 0) || m_paragraphHeight + m_lineHeight <= m_limit.height;
        if (const Fitting fitting =
                overflows(lines) || !isShown ? Fitting() : fittingEnd(progress.text, progress.at, progress.pieceSize);
            fitting.end >= progress.forcedEnd && fitting.end > progress.at)
            progress.fitted = fitting;
        return true;
    }

    /// Keeps those of the piece's settled lines that the box shows, and moves on to the next piece.
    void settle(Progress& progress, const Plan& plan, LaidPiece& laid, bool isShort,
                std::vector<Owned<PangoLayout>>& layouts, std::vector<PangoLayoutLine*>& kept)
    {
        const Cut& cut = plan.cut;
        const std::vector<PangoLayoutLine*>& lines = laid.lines;
        const std::size_t settled = cut.isSettled ? lines.size() : isShort ? 1 : lines.size() - kUnsettledLines;
        Resumption next{cut.isSettled ? cut.next : laid.startOf(settled)};
        const std::size_t keptBefore = kept.size();
        takeLines(
            progress.text, lines, settled, [&](std::size_t line) { return laid.startOf(line); }, cut.isWhole, next,
            kept);
        if (kept.size() > keptBefore)
            layouts.push_back(std::move(laid.layout));
        progress.endsEmpty = next.endsEmpty;
        const bool continues = !next.skipsOn && (cut.isSettled ? cut.continues : !lines[settled]->is_paragraph_start);
        if (!next.skipsOn && !cut.isSettled && !isShort)
            progress.pieceSize = nextPieceSize((next.at - progress.at) / settled, laid.piece);
        m_standIns->findLeadingFont(laid.piece, lines, progress.at, next.at, continues);
        m_pieces->moveOn(progress.text, laid.piece, progress.at, next.at, continues);
        progress.at = next.at;
    }

    PangoContext* m_context;
    const PangoFontDescription* m_font;
    CCSize m_limit;
    float m_lineHeight;
    float m_widest;
    float m_highest;
    /// The least width of the widest block that would have made the same choices so far, where there is one.
    std::optional<float> m_alikeFrom = 0.f;
    bool m_isTooWide = false;
    /// Whether a line laid out so far was wider than the box.
    bool m_hasOverflowed = false;

    /// Of the text being broken into lines.
    StandIns* m_standIns = nullptr;
    PieceBuilder* m_pieces = nullptr;
    /// Where the text ends that a line that was looked for last was found to go on past.
    std::size_t m_lookedAtTo = 0;
    float m_paragraphHeight = 0;
    float m_height = 0;
};

} // namespace

BrokenLines breakIntoLines(std::string_view text, PangoContext* context, const PangoFontDescription* font,
                           const CCSize& limit, float lineHeight, const CCSize& largest,
                           std::vector<Owned<PangoLayout>>& layouts, std::vector<PangoLayoutLine*>& kept)
{
    LineBreaker breaker(context, font, limit, lineHeight, largest);
    breaker.breakText(text, layouts, kept);
    return {breaker.tooWide(), breaker.narrowestAlike()};
}

float widthOf(PangoLayoutLine* line)
{
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return static_cast<float>(pango_units_to_double(logical.width));
}

} // namespace curtain::platform
