#include "platform/linux/text/piece_builder.h"

#include "platform/linux/text/directional_controls.h"
#include "platform/linux/text/unicode_classes.h"
#include "platform/text_limits.h"

#include <algorithm>
#include <string>
#include <utility>

namespace curtain::platform {

namespace {

bool isRightToLeft(PangoDirection direction)
{
    return direction == PANGO_DIRECTION_RTL || direction == PANGO_DIRECTION_WEAK_RTL;
}

/// Where the last paragraph that starts before the end of `text` starts, from that which holds `at`, which starts
/// at `start`: past the last of the breaks that end Pango's paragraphs.
std::size_t lastParagraphStart(std::string_view text, std::size_t at, std::size_t start)
{
    for (const std::string_view end : kParagraphEnds) {
        for (std::size_t found = text.find(end, at); found != std::string_view::npos;
             found = text.find(end, found + 1)) {
            // A carriage return before a line feed ends the paragraph with it.
            const bool isFirstOfTwo = end == "\r" && text.substr(found + 1, 1) == "\n";
            if (!isFirstOfTwo && found + end.size() < text.size())
                start = std::max(start, found + end.size());
        }
    }
    return start;
}

void addUnbreakable(std::vector<Span>& spans, const Span& span)
{
    if (!spans.empty() && span.start < spans.back().end)
        spans.back().end = std::max(spans.back().end, span.end);
    else
        spans.push_back(span);
}

/// Where the explicit levels stand after the first `bytes` of a piece's text, as its layout takes them.
DirectionalContext contextAfter(const Piece& piece, std::size_t bytes)
{
    const std::string& mark = piece.levels.empty() ? piece.mark : piece.levels;
    if (mark.empty())
        return directionalContextAt(piece.text, bytes, piece.carry);
    const std::string marked = mark + std::string(piece.text);
    return directionalContextAt(marked, mark.size() + bytes, piece.carry, mark.size());
}

} // namespace

Breaks breaksIn(PangoContext* context, std::string_view text, Span within)
{
    const std::string_view piece = text.substr(within.start, within.end - within.start);
    std::vector<PangoLogAttr> breaks(g_utf8_strlen(piece.data(), std::ssize(piece)) + 1);
    pango_get_log_attrs(piece.data(), static_cast<int>(piece.size()), -1, pango_context_get_language(context),
                        breaks.data(), static_cast<int>(breaks.size()));
    Breaks found;
    std::vector<Span>& spans = found.unbreakable;
    const char* before = piece.data();
    for (std::size_t at = 1; at + 1 < breaks.size(); ++at) {
        const char* const character = g_utf8_next_char(before);
        if (breaks[at].is_char_break && isWithoutWidth(g_utf8_get_char(character)))
            ++found.beforeNoWidth;
        if (breaks[at].is_line_break && !breaks[at].is_char_break) {
            // A span takes breaks away only within it, so it covers the characters on either side of the place.
            const Span pair{within.start + (before - piece.data()),
                            within.start + (g_utf8_next_char(character) - piece.data())};
            // Pango takes time for each span as long as the text before it, so one run is one span.
            if (!spans.empty() && pair.start < spans.back().end)
                spans.back().end = pair.end;
            else
                spans.push_back(pair);
        }
        before = character;
    }
    return found;
}

Paragraph paragraphAt(std::string_view text, std::size_t from)
{
    gint end = 0;
    gint next = 0;
    pango_find_paragraph_boundary(text.data() + from, static_cast<int>(text.size() - from), &end, &next);
    return {from + end, from + next};
}

PieceBuilder::PieceBuilder(PangoContext* context, StandIns& standIns)
    : m_context(context)
    , m_standIns(&standIns)
{
}

Piece PieceBuilder::pieceOf(std::string_view text, Span bytes, const std::vector<Span>& unbreakable)
{
    Piece piece{text.substr(bytes.start, bytes.end - bytes.start), {}, {}};
    const DirectionalContext levels = m_levels.afterLeadingEnds(piece.text);
    if (bytes.start > 0) {
        const Letter paragraph = isRightToLeft(wantedDirection(piece.text)) ? Letter::RightToLeft : Letter::LeftToRight;
        const bool carries = !levels.open.empty() || !levels.letter.empty();
        // Past a separator the mark's direction stands for the controls that the piece's layout passes over. The
        // library resolves the rest of the paragraph at the lowest level, whatever its direction, and gives the
        // spaces that end it the paragraph's: only a separator after the mark does so in the piece too.
        if (carries || levels.carry.isPastSeparator || !keepsDirection(piece.text)) {
            piece.mark = markOf(paragraph);
            if (levels.carry.isPastSeparator) {
                piece.separator = piece.mark.size();
                piece.mark += kSeparator;
            }
            piece.mark += levels.controls() + levels.letter;
        }
        piece.carry = levels.carry;
    }
    // Isolates are resolved with the text up to their end, which may lie past the piece. Looking no further than a
    // few pieces ahead bounds the time for a long one.
    const auto mayIsolate = [](std::string_view part) { return part.find("\xe2\x81") != std::string_view::npos; };
    if (bytes.end < text.size() && (mayIsolate(piece.mark) || mayIsolate(piece.text)))
        piece.suffix = directionalSuffix(piece.mark + std::string(piece.text),
                                         text.substr(bytes.end, text_limits::kIsolateLookahead + 4 * piece.text.size()),
                                         piece.carry, piece.mark.size());
    shortenLevels(piece, levels);
    keepEmbeddings(text, bytes, piece);
    // Last, so that the stand-in is right before the first letter; it has no direction and changes no level.
    const std::string_view before = m_standIns->before(bytes.start);
    piece.joinerBefore = before == "\u200d";
    piece.mark += before;
    piece.joinerAfter = m_standIns->after(bytes.end);
    // The mark stays with the character after it.
    if (!piece.mark.empty() && !piece.text.empty())
        piece.unbreakable.push_back({0, piece.mark.size() + (g_utf8_next_char(piece.text.data()) - piece.text.data())});
    if (!piece.mark.empty()) {
        // Before the mark, the first characters had none before them, which changes where lines may break.
        const std::string marked = piece.mark + std::string(piece.text);
        for (const Span& span : breaksIn(m_context, marked, {0, marked.size()}).unbreakable)
            addUnbreakable(piece.unbreakable, span);
    } else {
        for (auto span = std::ranges::upper_bound(unbreakable, bytes.start, {}, &Span::end);
             span != unbreakable.end() && span->start < bytes.end; ++span)
            addUnbreakable(
                piece.unbreakable,
                {std::max(span->start, bytes.start) - bytes.start, std::min(span->end, bytes.end) - bytes.start});
    }
    m_standIns->standInLeadingScript(piece, bytes.start);
    return piece;
}

void PieceBuilder::moveOn(std::string_view text, const Piece& piece, std::size_t at, std::size_t next, bool continues)
{
    m_continues = continues;
    m_levels = continues ? contextAfter(piece, next - at) : DirectionalContext();
    m_paragraphStart = continues ? lastParagraphStart(text.substr(0, next), at, m_paragraphStart) : next;
}

void PieceBuilder::keepEmbeddings(std::string_view text, Span bytes, Piece& piece)
{
    if (!holdsEmbeddings(piece.mark) && !holdsEmbeddings(piece.text))
        return;
    const auto isIgnoredByPartAlone = [&](std::string_view laidOut, std::size_t start) {
        return ignoresEmbeddings(laidOut) && !wholeIgnoresEmbeddings(text, start);
    };
    const std::size_t end = paragraphAt(piece.text, 0).end;
    const bool isCut = bytes.end < text.size() && characterAt(text, bytes.end).control != Control::Paragraph;
    const bool isOne = end == piece.text.size();
    const std::string_view first = piece.text.substr(0, end);
    if ((bytes.start > m_paragraphStart || (isOne && isCut))
        && isIgnoredByPartAlone(piece.mark + std::string(first) + (isOne ? piece.suffix : ""), m_paragraphStart))
        piece.mark += kEmptyIsolate;
    if (isOne || !isCut)
        return;
    const std::size_t last = lastParagraphStart(text.substr(0, bytes.end), bytes.start, m_paragraphStart);
    const std::string_view part = text.substr(last, bytes.end - last);
    if (holdsEmbeddings(part) && isIgnoredByPartAlone(std::string(part) + piece.suffix, last))
        piece.suffix += kEmptyIsolate;
}

bool PieceBuilder::wholeIgnoresEmbeddings(std::string_view text, std::size_t start)
{
    if (m_checkedParagraph != start) {
        m_checkedParagraph = start;
        m_ignoresEmbeddings = ignoresEmbeddings(text.substr(start, paragraphAt(text, start).end - start));
    }
    return m_ignoresEmbeddings;
}

void PieceBuilder::shortenLevels(Piece& piece, const DirectionalContext& levels) const
{
    if (levels.open.size() < 3 || piece.mark.empty())
        return;
    const std::size_t reached = levels.reachedBy(std::string(piece.text) + piece.suffix);
    if (reached < 3)
        return;
    const Letter paragraph =
        piece.mark.starts_with(markOf(Letter::RightToLeft)) ? Letter::RightToLeft : Letter::LeftToRight;
    const DirectionalContext::Open& innermost = levels.open[reached - 1];
    std::string isolate;
    for (std::size_t entry = reached - 1; !innermost.isIsolate && entry-- > 0;) {
        if (levels.open[entry].isIsolate) {
            isolate = levels.open[entry].controls;
            break;
        }
    }
    piece.levels = std::move(piece.mark);
    piece.mark =
        std::string(markOf(paragraph)) + isolate + innermost.controls + levels.controls(reached) + levels.letter;
}

PangoDirection PieceBuilder::wantedDirection(std::string_view piece) const
{
    const PangoDirection own = directionOf(piece.substr(0, paragraphAt(piece, 0).end));
    return !m_continues && own != PANGO_DIRECTION_NEUTRAL ? own : m_direction;
}

bool PieceBuilder::keepsDirection(std::string_view piece) const
{
    return isRightToLeft(wantedDirection(piece)) == (directionOf(piece) == PANGO_DIRECTION_RTL);
}

} // namespace curtain::platform
