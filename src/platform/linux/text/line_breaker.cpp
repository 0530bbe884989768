#include "platform/linux/text/line_breaker.h"

#include "base/saturate.h"
#include "platform/linux/text/directional_controls.h"
#include "platform/linux/text/emoji_runs.h"
#include "platform/linux/text/guarded_layout.h"
#include "platform/linux/text/levels.h"
#include "platform/linux/text/piece.h"
#include "platform/linux/text/stand_ins.h"
#include "platform/linux/text/unicode_classes.h"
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
        request.hidden.push_back(
            {piece.scriptStandIn, piece.scriptStandIn + static_cast<std::size_t>(g_utf8_next_char(standIn) - standIn)});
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

bool isRightToLeft(PangoDirection direction)
{
    return direction == PANGO_DIRECTION_RTL || direction == PANGO_DIRECTION_WEAK_RTL;
}

struct Paragraph {
    std::size_t end = 0;
    std::size_t next = 0;
};

/// Of the paragraph that holds the byte at `from`: where it ends, before its break if it has one, and where the next
/// one starts. The text's end may cut it short.
Paragraph paragraphAt(std::string_view text, std::size_t from)
{
    gint end = 0;
    gint next = 0;
    pango_find_paragraph_boundary(text.data() + from, static_cast<int>(text.size() - from), &end, &next);
    return {from + end, from + next};
}

/// Pango takes time quadratic in the runs of a line, each change of script, direction or font starting one, and
/// the bidi library in the controls of direction of a paragraph. A line of so many of either is no wider than a
/// texture only where its characters are a pixel wide or have no width at all.
constexpr std::size_t kMostRuns = kMostRunsOfALine;

/// How many runs the text starts, up to one more than `most`. Pango starts a run of a line at each character of a
/// script other than that of the last character with a script of its own, and, where no control of direction sets the
/// levels, at or before each strong character of the other direction than the last strong one, since their levels
/// differ; and at each emoji that starts a run of them whatever the fonts, and at the first letter after such a run;
/// whatever else starts one. Where a line is counted, any break of line or paragraph counts afresh, and the answer is
/// that of the busiest. The text before it may hold controls that set its levels too. Where it passes `most`, `past`
/// is where the run that passes it starts.
std::size_t runStarts(std::string_view text, std::string_view before, std::size_t most, bool isByLine,
                      std::size_t* past = nullptr)
{
    const bool isByDirection = countDirectionalControls(before, 1) == 0 && countDirectionalControls(text, 1) == 0;
    std::size_t starts = 0;
    std::size_t busiest = 0;
    GUnicodeScript last = G_UNICODE_SCRIPT_COMMON;
    std::optional<bool> wasRightToLeft;
    bool wasEmoji = false;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        if (isByLine && isLineBreak(character)) {
            busiest = std::max(busiest, starts);
            starts = 0;
            last = G_UNICODE_SCRIPT_COMMON;
            wasRightToLeft.reset();
            wasEmoji = false;
            continue;
        }
        // Of the characters of words in Latin letters, only the letters have a script of their own and a direction.
        const bool isAscii = character < 0x80;
        const GUnicodeScript script = !isAscii              ? g_unichar_get_script(character)
            : g_ascii_isalpha(static_cast<char>(character)) ? G_UNICODE_SCRIPT_LATIN
                                                            : G_UNICODE_SCRIPT_COMMON;
        const bool isOwn = script != G_UNICODE_SCRIPT_COMMON && script != G_UNICODE_SCRIPT_INHERITED
            && script != G_UNICODE_SCRIPT_UNKNOWN;
        const FriBidiCharType type =
            isAscii ? (isOwn ? FRIBIDI_TYPE_LTR : FRIBIDI_TYPE_ON) : fribidi_get_bidi_type(character);
        const bool isStrong = isByDirection && FRIBIDI_IS_STRONG(type);
        const bool turns = isStrong && wasRightToLeft && *wasRightToLeft != FRIBIDI_IS_RTL(type);
        // A selector of text presentation after it makes it a symbol of the font that has it, perhaps that before.
        const char* const next = g_utf8_next_char(at);
        const bool isEmoji = !isAscii && startsEmojiRun(character)
            && !(next < text.data() + text.size() && g_utf8_get_char(next) == kTextPresentation);
        if (((isOwn && (script != last || wasEmoji)) || (isEmoji && !wasEmoji) || turns) && ++starts > most) {
            if (past)
                *past = static_cast<std::size_t>(at - text.data());
            return starts;
        }
        if (isOwn)
            last = script;
        wasEmoji = isEmoji || (wasEmoji && !isOwn);
        if (isStrong)
            wasRightToLeft = FRIBIDI_IS_RTL(type);
    }
    return std::max(busiest, starts);
}

/// Whether a paragraph of the text starts more runs than so many, so that a line that holds it whole has more.
bool startsMoreRunsThan(std::string_view text, std::string_view before, std::size_t most)
{
    return runStarts(text, before, most, true) > most;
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
        std::size_t pieceSize = first.isPlain && isOnePiece(text, first) ? text.size() : kFirstPiece;
        std::size_t at = 0;
        std::size_t forcedEnd = 0;
        // Where one layout ends the line of a piece of one line that may not grow, where that is past forcedEnd.
        Fitting fitted;
        bool endsEmpty = false;
        // The least size of a piece found to cost too much, and where, until a piece further on costs far less.
        std::size_t tooCostly = std::numeric_limits<std::size_t>::max();
        std::size_t tooCostlyAt = 0;
        // The size of the last piece, where the piece after it has grown by kGrowthOfOneLine.
        std::size_t grownFrom = 0;
        do {
            // Such a piece that ends where the line's characters pass the box's width wraps where one layout wraps the
            // line, and where the rest of its paragraph fits the line, it ends with the paragraph.
            const bool isFitted = fitted.end > at && fitted.passed > 0;
            const bool endsFitted = fitted.end > at && fitted.passed == 0;
            const std::size_t reach = isFitted  ? fitted.passed
                : endsFitted                    ? fitted.end
                : forcedEnd > at                ? forcedEnd
                : at + pieceSize >= text.size() ? text.size()
                                                : startOfCharacter(text, at + pieceSize);
            // As Pango finds them in the piece, which has no text before it.
            const Breaks breaks = breaksIn(m_context, text, {at, reach});
            const Cut cut = isFitted ? Cut{reach, false, false, reach}
                : endsFitted         ? paragraphCut(text, at)
                : forcedEnd > at     ? Cut{forcedEnd, false, true, forcedEnd, true}
                                     : cutAt(text, at, reach, breaks.unbreakable);
            // A size that suited the text before may cost far more in what follows, and a piece that ends a paragraph
            // is laid out whatever it costs, so what it may cost is known before.
            if (forcedEnd <= at && pieceSize > kSmallestPiece) {
                const std::size_t expected = expectedWork(breaks, cut.end - at);
                // A piece grown by more than twice is laid out only where every piece on the way would have grown.
                if (const std::size_t from = std::exchange(grownFrom, 0);
                    from > 0 && 4 * expected > kMostExpectedWork) {
                    pieceSize = 2 * from;
                    continue;
                }
                if (expected > kMostExpectedWork) {
                    tooCostly = pieceSize;
                    tooCostlyAt = at;
                    pieceSize /= 2;
                    continue;
                }
                // Past the place where it was found, so that no piece grows into what was found to cost too much.
                if (4 * expected <= kMostExpectedWork && at != tooCostlyAt)
                    tooCostly = std::numeric_limits<std::size_t>::max();
            }
            // Without a box narrower than the widest block, a paragraph is one line or too wide, and one of so many
            // runs is too busy: there is no need to lay it out to know. A piece of no more bytes has no more runs.
            if (!isBoxed() && cut.end - at > kMostRuns
                && startsMoreRunsThan(text.substr(at, cut.end - at), text.substr(0, at), kMostRuns)) {
                m_isTooWide = true;
                return;
            }
            Piece piece = pieceOf(text, {at, cut.end}, breaks.unbreakable);
            Owned<PangoLayout> layout = layOut(m_context, m_font, piece, wrapWidth(m_limit.width, m_widest));
            noteWidthsOf(layout.get());
            if (m_standIns->takesLeadingFont(piece, layout.get(), at)) {
                layout = layOut(m_context, m_font, piece, wrapWidth(m_limit.width, m_widest));
                noteWidthsOf(layout.get());
            }
            std::vector<PangoLayoutLine*> lines;
            for (GSList* entry = pango_layout_get_lines_readonly(layout.get()); entry; entry = entry->next)
                lines.push_back(static_cast<PangoLayoutLine*>(entry->data));
            const auto isTooBusy = [&](PangoLayoutLine* line) { return isTooBusyToLayOut(layout.get(), *line); };
            if ((m_isTooWide = wrapsPastWidest(lines) || std::ranges::any_of(lines, isTooBusy)))
                return;
            // The last lines of a piece might break otherwise with the text that follows, so they wait for the next,
            // unless a larger piece would take too long: then a piece of one line ends where it may break last.
            const bool isShort = !cut.isSettled && lines.size() <= kUnsettledLines;
            m_hasOverflowed = m_hasOverflowed || overflows(lines);
            const auto startOf = [&](std::size_t line) {
                const std::size_t start = lines[line]->start_index;
                return line == 0 ? at : at + std::max(start, piece.mark.size()) - piece.mark.size();
            };
            // Where the piece does not wrap there after all, it ends where it may break last.
            if (isFitted && (lines.size() != 2 || startOf(1) != fitted.end)) {
                fitted = {};
                continue;
            }
            if (isShort && !isFitted && 2 * pieceSize < tooCostly && workOf(piece, breaks, lines) <= kSpanWork) {
                const std::size_t growth = growthOf(text, at, pieceSize, lines);
                grownFrom = growth > 2 && growth * pieceSize < tooCostly ? pieceSize : 0;
                pieceSize *= grownFrom > 0 ? growth : 2;
                continue;
            }
            if (isShort && lines.size() == 1) {
                forcedEnd = at + lastBreakIn(piece.text);
                // That may be short of where one layout ends the line, which holds more where the text after the piece
                // fits it too, and a line that ends where its piece does keeps the width of the space at its end,
                // which a line that wraps there does not. A line below what the box shows of its paragraph is not
                // drawn, wherever it ends.
                const bool isShown =
                    !m_continues || !(m_limit.height > 0) || m_paragraphHeight + m_lineHeight <= m_limit.height;
                if (const Fitting fitting = overflows(lines) || !isShown ? Fitting() : fittingEnd(text, at, pieceSize);
                    fitting.end >= forcedEnd && fitting.end > at)
                    fitted = fitting;
                continue;
            }
            const std::size_t settled = cut.isSettled ? lines.size() : isShort ? 1 : lines.size() - kUnsettledLines;
            Resumption next{cut.isSettled ? cut.next : startOf(settled)};
            const std::size_t keptBefore = kept.size();
            takeLines(text, lines, settled, startOf, cut.isWhole, next, kept);
            if (kept.size() > keptBefore)
                layouts.push_back(std::move(layout));
            endsEmpty = next.endsEmpty;
            m_continues = !next.skipsOn && (cut.isSettled ? cut.continues : !lines[settled]->is_paragraph_start);
            if (!next.skipsOn && !cut.isSettled && !isShort)
                pieceSize = nextPieceSize((next.at - at) / settled, piece);
            m_standIns->findLeadingFont(piece, lines, at, next.at, m_continues);
            m_levels = m_continues ? contextAfter(piece, next.at - at) : DirectionalContext();
            m_paragraphStart =
                m_continues ? lastParagraphStart(text.substr(0, next.at), at, m_paragraphStart) : next.at;
            at = next.at;
        } while ((at < text.size() || std::exchange(endsEmpty, false)) && m_height <= m_highest);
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
        if (isBoxed() || text.size() <= kFirstPiece)
            return {};
        UnboxedLine line;
        for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
            if (isLineBreak(g_utf8_get_char(at)))
                break;
            line.end = static_cast<std::size_t>(g_utf8_next_char(at) - text.data());
        }
        // A line of no more bytes than a line may hold runs has no more runs. Where the line is neither refused nor
        // laid out as one piece, whether it is plain changes nothing, and is not looked for.
        line.isTooBusy = line.end > kMostRuns && startsMoreRunsThan(text.substr(0, line.end), {}, kMostRuns);
        line.isPlain =
            (line.isTooBusy || isOnePiece(text, line)) && breaksIn(m_context, text, {0, line.end}).unbreakable.empty();
        return line;
    }

    static bool isOnePiece(std::string_view text, const UnboxedLine& line)
    {
        return line.end == text.size() && text.size() <= kLongestOnePiece;
    }

    static constexpr std::size_t kFirstPiece = 1024;
    static constexpr std::size_t kLongestOnePiece = 8 * kFirstPiece;
    static constexpr std::size_t kIsolateLookahead = 256;
    /// Ends the bidi algorithm's paragraph but not Pango's, and joins the character before it in line breaking.
    static constexpr std::string_view kSeparator = "\x1c";
    static constexpr std::string_view kEmptyIsolate = "\u2066\u2069";
    static constexpr std::size_t kSmallestPiece = 16;
    static constexpr std::size_t kLinesPerPiece = 16;
    static constexpr std::size_t kUnsettledLines = 2;
    /// Pango takes time for each line of a layout and each unbreakable span.
    static constexpr std::size_t kSpansPerPiece = 64;
    /// Pango takes time for each paragraph of a layout and each unbreakable span, as long as the text between them,
    /// so a layout holds no more than about this many of the two multiplied.
    static constexpr std::size_t kSpansByParagraphs = 256;
    /// Where lines hold so many unbreakable spans and places before characters without width that a piece of a few
    /// lines would take longer than about this many of them by bytes of text, a piece of one line is settled.
    static constexpr std::size_t kSpanWork = std::size_t(1) << 20;
    /// Where a text has had a line wider than the box, the spans and places that a piece may hold by its bytes, before
    /// it is laid out: a few milliseconds' worth, so that many paragraphs of which the box shows a line each take no
    /// more than a fraction of a second.
    static constexpr std::size_t kMostExpectedWork = kSpanWork / 16;
    /// A line that no box breaks, of a text measured or drawn without one, is laid out again as its pieces grow, so
    /// such a piece grows faster.
    static constexpr std::size_t kGrowthOfOneLine = 8;
    /// About what a layout of one line takes no longer than a millisecond or two for, though Pango takes time
    /// quadratic in them.
    static constexpr std::size_t kMostRunsOfOneLine = 512;

    /// How much a piece too short to settle a line grows: by kGrowthOfOneLine where it growsAsOneLine, and where its
    /// one line stops far short of a box's edge, by as much as makes the few lines that a piece holds where lines are
    /// long, by the line's width, up to kGrowthOfOneLine and as far as its runs allow, since a long line is laid out
    /// again at each growth.
    std::size_t growthOf(std::string_view text, std::size_t at, std::size_t pieceSize,
                         const std::vector<PangoLayoutLine*>& lines)
    {
        if (growsAsOneLine(text, at, pieceSize, lines))
            return kGrowthOfOneLine;
        if (m_limit.width <= 0 || lines.size() != 1 || at + pieceSize >= text.size())
            return 2;
        const double width = std::max(double(widthOf(lines[0])), 1.0);
        const double fills = double(kUnsettledLines + 2) * wrapWidth(m_limit.width, m_widest) / width;
        // Pango takes time quadratic in a line's runs, and a line of too many is laid out in vain.
        const double runs = double(kMostRunsOfOneLine) / std::max(g_slist_length(lines[0]->runs), 1u);
        return static_cast<std::size_t>(std::clamp(std::min(fills, runs), 2.0, double(kGrowthOfOneLine)));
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
        const std::string_view into = text.substr(at, kGrowthOfOneLine * pieceSize);
        const double growth = double(into.size()) / double(pieceSize);
        if (passesWidest(static_cast<float>(growth * widthOf(lines[0]))))
            return false;
        return !holdsLineBreak(into) && !startsMoreRunsThan(into, text.substr(0, at), kMostRuns);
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
        constexpr std::size_t kMostControls = 1024;
        if (g_slist_length(line.runs) > kMostRuns)
            return true;
        const std::string_view text(pango_layout_get_text(layout) + line.start_index, line.length);
        return countDirectionalControls(text, kMostControls + 1) > kMostControls;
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
        if (breaks.unbreakable.size() * (bytes.end - bytes.start) > kMostExpectedWork
            || (bytes.end - bytes.start > kMostRunsOfOneLine
                && startsMoreRunsThan(text.substr(bytes.start, bytes.end - bytes.start), text.substr(0, bytes.start),
                                      kMostRunsOfOneLine)))
            return std::nullopt;
        Piece piece = pieceOf(text, bytes, breaks.unbreakable);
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
            return (breaks.unbreakable.size() + places) * (end - bytes.start) > kSpanWork;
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
        const std::size_t lines = std::clamp(bytesPerLine * kLinesPerPiece, kSmallestPiece, kFirstPiece);
        return std::max(std::min(lines, std::max(bytesPerSpan * kSpansPerPiece, kSmallestPiece)),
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
            if (spans * (paragraphs + 1) > kSpansByParagraphs)
                break;
            paragraph = paragraphAt(text, paragraph.next);
        }
        return paragraph;
    }

    /// The text from `bytes.start` to `bytes.end`, with marks before it where Pango would take another direction for
    /// its first paragraph than that paragraph has within the whole text, where embeddings, overrides or isolates are
    /// open at its start, or where the letter last before the piece decides the direction of its first characters.
    Piece pieceOf(std::string_view text, Span bytes, const std::vector<Span>& unbreakable)
    {
        Piece piece{text.substr(bytes.start, bytes.end - bytes.start), {}, {}};
        const DirectionalContext levels = m_levels.afterLeadingEnds(piece.text);
        if (bytes.start > 0) {
            const Letter paragraph =
                isRightToLeft(wantedDirection(piece.text)) ? Letter::RightToLeft : Letter::LeftToRight;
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
                                             text.substr(bytes.end, kIsolateLookahead + 4 * piece.text.size()),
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
            piece.unbreakable.push_back(
                {0, piece.mark.size() + (g_utf8_next_char(piece.text.data()) - piece.text.data())});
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

    /// Where the last paragraph that starts before the end of `text` starts, from that which holds `at`, which starts
    /// at `start`: past the last of the breaks that end Pango's paragraphs.
    static std::size_t lastParagraphStart(std::string_view text, std::size_t at, std::size_t start)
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

    /// Pango lays a paragraph whose strong characters are all of one direction out at one level, without the bidi
    /// algorithm, and so ignores its embeddings and overrides, by what the whole paragraph holds. Where a piece holds
    /// part of a paragraph, at its start or its end, and that part alone would have them ignored but the whole would
    /// not, an empty isolate there keeps Pango from ignoring them: it is a neutral character without glyph or width.
    void keepEmbeddings(std::string_view text, Span bytes, Piece& piece)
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

    /// Whether Pango ignores the embeddings of the whole paragraph of the text that starts at `start`.
    bool wholeIgnoresEmbeddings(std::string_view text, std::size_t start)
    {
        if (m_checkedParagraph != start) {
            m_checkedParagraph = start;
            m_ignoresEmbeddings = ignoresEmbeddings(text.substr(start, paragraphAt(text, start).end - start));
        }
        return m_ignoresEmbeddings;
    }

    /// Where the piece never ends the outer ones of the controls in effect, Pango takes time for each of them in
    /// vain. The innermost of them alone, right after the paragraph's mark, gives what it holds the same direction as
    /// all of them do, at levels lower by an even number, which orders every line as before. It stays what it is:
    /// an override still forces the direction of its characters, an isolate keeps the ends of embeddings within it
    /// from reaching out, and without an embedding of the paragraph's own direction, or without the innermost isolate
    /// around it, Pango draws the spaces that end the text within them otherwise than one layout of the whole does.
    void shortenLevels(Piece& piece, const DirectionalContext& levels) const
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

    static void addUnbreakable(std::vector<Span>& spans, const Span& span)
    {
        if (!spans.empty() && span.start < spans.back().end)
            spans.back().end = std::max(spans.back().end, span.end);
        else
            spans.push_back(span);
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

    /// Where the explicit levels stand after the first `bytes` of a piece's text, as its layout takes them.
    static DirectionalContext contextAfter(const Piece& piece, std::size_t bytes)
    {
        const std::string& mark = piece.levels.empty() ? piece.mark : piece.levels;
        if (mark.empty())
            return directionalContextAt(piece.text, bytes, piece.carry);
        const std::string marked = mark + std::string(piece.text);
        return directionalContextAt(marked, mark.size() + bytes, piece.carry, mark.size());
    }

    /// Keeps the line unless the box has shown as much of its paragraph as it can.
    bool take(PangoLayoutLine& line, bool isFirstOfPiece, std::vector<PangoLayoutLine*>& kept)
    {
        const bool startsParagraph = isFirstOfPiece ? !m_continues : bool(line.is_paragraph_start);
        if (startsParagraph)
            m_direction = static_cast<PangoDirection>(line.resolved_dir);
        m_paragraphHeight = (startsParagraph ? 0 : m_paragraphHeight) + m_lineHeight;
        if (!startsParagraph && m_limit.height > 0 && m_paragraphHeight > m_limit.height)
            return false;
        kept.push_back(&line);
        m_height += m_lineHeight;
        return true;
    }

    /// That of the first paragraph of a piece within the whole text. A paragraph without a letter of either direction
    /// takes that of the paragraph before it.
    PangoDirection wantedDirection(std::string_view piece) const
    {
        const PangoDirection own = directionOf(piece.substr(0, paragraphAt(piece, 0).end));
        return !m_continues && own != PANGO_DIRECTION_NEUTRAL ? own : m_direction;
    }

    /// Whether Pango gives the first paragraph of a piece alone the direction that it has within the whole text: at
    /// the start of a layout, a paragraph without a letter of either direction takes that of the first letter after.
    bool keepsDirection(std::string_view piece) const
    {
        return isRightToLeft(wantedDirection(piece)) == (directionOf(piece) == PANGO_DIRECTION_RTL);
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
    /// Of the text being broken into lines.
    StandIns* m_standIns = nullptr;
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

std::size_t countRunStarts(std::string_view text, std::size_t most)
{
    return runStarts(text, {}, most, false);
}

std::size_t longestStartWithinRuns(std::string_view text, std::size_t most)
{
    std::size_t past = text.size();
    runStarts(text, {}, most, true, &past);
    return past;
}

float widthOf(PangoLayoutLine* line)
{
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return static_cast<float>(pango_units_to_double(logical.width));
}

} // namespace curtain::platform
