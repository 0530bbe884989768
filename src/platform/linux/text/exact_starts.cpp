#include "platform/linux/text/exact_starts.h"

#include "platform/linux/text/font_catalog.h"
#include "platform/linux/text/guarded_layout.h"
#include "platform/linux/text/text_layer.h"
#include "platform/linux/text/unicode_classes.h"
#include "platform/text_limits.h"

#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace curtain::platform {

namespace {

/// Whether a character starts a cluster of its own wherever it stands after the one before it, and has a script, a
/// font and a glyph of its own: a letter, a digit, a symbol or a punctuation mark after another such character or a
/// space. A layout that starts a few of them before a place shapes what comes after it as one of the whole text does.
bool isAnchor(gunichar character, gunichar before)
{
    const auto isBase = [](gunichar candidate) {
        // Flags' letters pair by their count from the run's start, and skin tones join the emoji before them.
        if (isRegionalIndicator(candidate) || isSkinTone(candidate))
            return false;
        switch (g_unichar_type(candidate)) {
        case G_UNICODE_LOWERCASE_LETTER:
        case G_UNICODE_UPPERCASE_LETTER:
        case G_UNICODE_TITLECASE_LETTER:
        case G_UNICODE_MODIFIER_LETTER:
        case G_UNICODE_OTHER_LETTER:
        case G_UNICODE_DECIMAL_NUMBER:
        case G_UNICODE_LETTER_NUMBER:
        case G_UNICODE_OTHER_NUMBER:
        case G_UNICODE_CONNECT_PUNCTUATION:
        case G_UNICODE_DASH_PUNCTUATION:
        case G_UNICODE_OTHER_PUNCTUATION:
        case G_UNICODE_MATH_SYMBOL:
        case G_UNICODE_CURRENCY_SYMBOL:
        case G_UNICODE_OTHER_SYMBOL:
            return !isWithoutGlyph(candidate);
        default:
            return false;
        }
    };
    return isBase(character) && (before == 0 || isBase(before) || g_unichar_type(before) == G_UNICODE_SPACE_SEPARATOR);
}

bool isStrong(gunichar character)
{
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    return type == FRIBIDI_TYPE_LTR || type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL;
}

/// Whether a character ends what the kept layout of a text can measure starts of exactly: a break of line or a tab,
/// a control of direction, or one of no use in text; one that mirrors, which the bidi algorithm resolves by what may
/// lie beyond a start; or a bracket or a quotation mark, which takes the script of
/// the one that it pairs with. A sign of mathematics that mirrors takes its level from the strong characters on either
/// side of it, as a character of no direction does. The less-than and greater-than signs pair too, as markup's tags
/// do, and are measured where no tag is open (see isPaired).
bool endsExactStarts(gunichar character)
{
    gunichar mirrored = 0;
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    switch (g_unichar_type(character)) {
    case G_UNICODE_CONTROL:
    case G_UNICODE_LINE_SEPARATOR:
    case G_UNICODE_PARAGRAPH_SEPARATOR:
    case G_UNICODE_UNASSIGNED:
    case G_UNICODE_PRIVATE_USE:
    case G_UNICODE_SURROGATE:
    case G_UNICODE_OPEN_PUNCTUATION:
    case G_UNICODE_CLOSE_PUNCTUATION:
    case G_UNICODE_INITIAL_PUNCTUATION:
    case G_UNICODE_FINAL_PUNCTUATION:
        return true;
    case G_UNICODE_MATH_SYMBOL:
        return false;
    default:
        return FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type) || isDirectionalMark(character)
            || g_unichar_get_mirror_char(character, &mirrored);
    }
}

/// Whether a character is one of a pair that the kept layout measures: a greater-than sign takes the script of the
/// less-than sign that it closes, however far back that stands.
bool isPaired(gunichar character)
{
    return character == '<' || character == '>';
}

/// The direction of a strong character.
FriBidiCharType directionOf(gunichar character)
{
    return fribidi_get_bidi_type(character) == FRIBIDI_TYPE_LTR ? FRIBIDI_TYPE_LTR : FRIBIDI_TYPE_RTL;
}

/// The sum of the advances of the glyphs of a layout's one line, of a paragraph of the direction given, whose
/// clusters start at or after `from`, or nothing where the line does not start a cluster at `from`.
std::optional<std::int64_t> unitsFrom(PangoLayout* layout, std::size_t from, PangoDirection direction)
{
    GSList* const lines = pango_layout_get_lines_readonly(layout);
    if (!lines || lines->next || static_cast<PangoLayoutLine*>(lines->data)->resolved_dir != direction)
        return std::nullopt;
    std::int64_t units = 0;
    bool isCut = false;
    for (GSList* entry = static_cast<PangoLayoutLine*>(lines->data)->runs; entry; entry = entry->next) {
        const auto* const run = static_cast<const PangoGlyphItem*>(entry->data);
        const auto offset = static_cast<std::size_t>(run->item->offset);
        isCut = isCut || offset == from;
        for (int glyph = 0; glyph < run->glyphs->num_glyphs; ++glyph) {
            const std::size_t cluster = offset + static_cast<std::size_t>(run->glyphs->log_clusters[glyph]);
            isCut = isCut || cluster == from;
            if (cluster >= from)
                units += run->glyphs->glyphs[glyph].geometry.width;
        }
    }
    return isCut ? std::optional(units) : std::nullopt;
}

} // namespace

/// What the exact widths keep of the layout: the advances before each cluster, and what tells the places from which a
/// layout of the rest of a start shapes it as the whole text's layout does.
struct ExactLayout final : ExactStartWidths::Layout {
    ExactLayout(std::string_view text, const Font& font, PangoLayout* layout)
        : m_font(font)
        , m_generation(TextLayer::current().catalog().generation())
    {
        const char* const start = pango_layout_get_text(layout);
        std::size_t end = 0;
        std::size_t withoutWidth = 0;
        // Less-than signs not yet closed, as a layout pairs them: one too many starts afresh.
        constexpr int kMostOpen = 127;
        int open = 0;
        std::vector<bool> isClosed(text.size(), false);
        for (const char* at = start; at < start + text.size(); at = g_utf8_next_char(at)) {
            const gunichar character = g_utf8_get_char(at);
            if (endsExactStarts(character))
                break;
            withoutWidth = isCombiningMark(character) || isWithoutGlyph(character) ? withoutWidth + 1 : 0;
            if (withoutWidth > text_limits::kMarksGuessed)
                break;
            isClosed[static_cast<std::size_t>(at - start)] = open == 0;
            if (character == '<')
                open = open >= kMostOpen ? 1 : open + 1;
            else if (character == '>')
                open = std::max(open - 1, 0);
            end = static_cast<std::size_t>(g_utf8_next_char(at) - start);
        }
        // The paragraph takes the direction of its first strong character, as every start that holds one does. Arabic
        // numbers take the levels of right to left, and the characters of no direction next to them too.
        std::optional<FriBidiCharType> first;
        m_isMixed = false;
        bool hasArabicNumbers = false;
        for (const char* at = start; *at; at = g_utf8_next_char(at)) {
            const FriBidiCharType type = fribidi_get_bidi_type(g_utf8_get_char(at));
            hasArabicNumbers = hasArabicNumbers || type == FRIBIDI_TYPE_AN;
            if (type != FRIBIDI_TYPE_LTR && type != FRIBIDI_TYPE_RTL && type != FRIBIDI_TYPE_AL)
                continue;
            const FriBidiCharType direction = type == FRIBIDI_TYPE_LTR ? FRIBIDI_TYPE_LTR : FRIBIDI_TYPE_RTL;
            first = first.value_or(direction);
            m_isMixed = m_isMixed || direction != *first;
        }
        m_direction = first == FRIBIDI_TYPE_RTL ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR;
        m_isMixed = m_isMixed || (hasArabicNumbers && m_direction == PANGO_DIRECTION_LTR);
        GSList* const lines = pango_layout_get_lines_readonly(layout);
        if (!lines || lines->next || static_cast<PangoLayoutLine*>(lines->data)->resolved_dir != m_direction)
            return;
        std::vector<std::int64_t> advances(end + 1, 0);
        std::vector<bool> starts(end + 1, false);
        std::vector<guint8> scripts(end, kNoScript);
        for (GSList* entry = static_cast<PangoLayoutLine*>(lines->data)->runs; entry; entry = entry->next) {
            const auto* const run = static_cast<const PangoGlyphItem*>(entry->data);
            const auto offset = static_cast<std::size_t>(run->item->offset);
            for (int glyph = 0; glyph < run->glyphs->num_glyphs; ++glyph) {
                const std::size_t cluster = offset + static_cast<std::size_t>(run->glyphs->log_clusters[glyph]);
                if (cluster < end) {
                    advances[cluster] += run->glyphs->glyphs[glyph].geometry.width;
                    starts[cluster] = true;
                    scripts[cluster] = run->item->analysis.script;
                }
            }
        }
        m_units.assign(end + 1, kNoCut);
        std::int64_t sum = 0;
        for (std::size_t at = 0; at <= end; ++at) {
            if (starts[at] || at == end)
                m_units[at] = sum;
            sum += advances[at];
        }
        m_text.assign(text.substr(0, end));
        isClosed.resize(end);
        m_isClosed = std::move(isClosed);
        m_scripts = std::move(scripts);
    }

    /// The width of a start of the text as a block without a limit has it, where it can be found so.
    std::optional<float> widthOf(std::string_view start, const Font& font) const override
    {
        // A block lays a font of less than a point out at one.
        if (!(font.size >= 1) || start.size() <= text_limits::kShortestExactStart || start.size() > m_text.size()
            || font.size != m_font.size || font.name != m_font.name
            || TextLayer::current().catalog().generation() != m_generation
            || std::string_view(m_text).substr(0, start.size()) != start)
            return std::nullopt;
        // The place: a cut of the kept layout, with characters enough after it, one of them strong, that no glyph
        // before it sees past the start.
        const std::optional<std::size_t> cut = cutBefore(start.size(), true);
        if (!cut)
            return std::nullopt;
        const std::optional<std::size_t> from = cutBefore(*cut, false);
        if (!from || *from == 0)
            return std::nullopt;
        const std::string_view rest = start.substr(*from);
        const std::shared_ptr<const SizedFont> sized = TextLayer::current().catalog().sized(font);
        const Owned<PangoLayout> layout = layOut(
            {.context = TextLayer::current().catalog().context(), .font = sized->description.get(), .text = rest});
        const std::optional<std::int64_t> after = unitsFrom(layout.get(), *cut - *from, m_direction);
        if (!after || !isShapedAsKept(layout.get(), *from, *cut))
            return std::nullopt;
        const float width = std::ceil(static_cast<float>(pango_units_to_double(
            static_cast<int>(std::min<std::int64_t>(m_units[*cut] + *after, std::numeric_limits<int>::max())))));
        // Wider than a block lays out on one line, or than any bitmap holds, it is measured as before.
        if (!(width < text_limits::kWidestExactStart))
            return std::nullopt;
        return width;
    }

private:
    static constexpr std::int64_t kNoCut = -1;
    /// Of a byte where the kept layout starts no cluster: no layout's runs have it.
    static constexpr guint8 kNoScript = 0xff;
    /// Characters enough that no font's rules reach across them.
    static constexpr int kAnchors = 16;

    /// A place before `at`, at the start of a character that isAnchor, with kAnchors of them from it to `at`, one
    /// of them strong where the paragraph has both directions: a cut of the kept layout where `isCut`, and otherwise,
    /// where the paragraph has a strong character, one of its direction, from which a layout shapes what follows as
    /// the paragraph does.
    std::optional<std::size_t> cutBefore(std::size_t at, bool isCut) const
    {
        const std::size_t furthest = at > text_limits::kFurthestExactCut ? at - text_limits::kFurthestExactCut : 0;
        int anchors = 0;
        bool isStrongSeen = false;
        for (std::size_t here = at; here > furthest;) {
            here = startOfCharacterBefore(here);
            const gunichar character = g_utf8_get_char(m_text.data() + here);
            const gunichar before =
                here > 0 ? g_utf8_get_char(m_text.data() + startOfCharacterBefore(here)) : gunichar(0);
            if (!isAnchor(character, before))
                continue;
            ++anchors;
            isStrongSeen = isStrongSeen || isStrong(character);
            if (anchors < kAnchors || (m_isMixed && !isStrongSeen))
                continue;
            const bool isOfTheParagraph = m_direction == PANGO_DIRECTION_LTR
                ? !m_isMixed || fribidi_get_bidi_type(character) == FRIBIDI_TYPE_LTR
                : isStrong(character) && directionOf(character) == FRIBIDI_TYPE_RTL;
            // A layout from a place within a tag would pair the tag's end with nothing.
            if (isCut ? m_units[here] != kNoCut : isOfTheParagraph && m_isClosed[here] && !isPaired(character))
                return here;
        }
        return std::nullopt;
    }

    /// Whether a layout of the text from `from` gives each cluster from `cut` on the script that the kept layout gave
    /// it, as a layout of the start does: a sign that closes one opened before `from` would take another.
    bool isShapedAsKept(PangoLayout* layout, std::size_t from, std::size_t cut) const
    {
        for (GSList* entry = static_cast<PangoLayoutLine*>(pango_layout_get_lines_readonly(layout)->data)->runs; entry;
             entry = entry->next) {
            const auto* const run = static_cast<const PangoGlyphItem*>(entry->data);
            const std::size_t offset = from + static_cast<std::size_t>(run->item->offset);
            for (int glyph = 0; glyph < run->glyphs->num_glyphs; ++glyph) {
                const std::size_t cluster = offset + static_cast<std::size_t>(run->glyphs->log_clusters[glyph]);
                if (cluster >= cut && cluster < m_scripts.size() && m_scripts[cluster] != run->item->analysis.script)
                    return false;
            }
        }
        return true;
    }

    std::size_t startOfCharacterBefore(std::size_t at) const
    {
        do
            --at;
        while (at > 0 && (static_cast<unsigned char>(m_text[at]) & 0xc0) == 0x80);
        return at;
    }

    std::string m_text;
    PangoDirection m_direction = PANGO_DIRECTION_LTR;
    /// Whether the text laid out has strong characters of both directions, so that the levels of the characters
    /// around a place depend on the strong characters near it.
    bool m_isMixed = false;
    Font m_font;
    std::uint64_t m_generation = 0;
    /// By byte: the advances of the glyphs of clusters that start before it, where a cluster starts there.
    std::vector<std::int64_t> m_units;
    /// By byte of a character: whether every less-than sign before it is closed.
    std::vector<bool> m_isClosed;
    /// By byte of a cluster: the script that the kept layout shaped it in.
    std::vector<guint8> m_scripts;
};

ExactStartWidths exactStartWidthsOf(std::string_view text, const Font& font, PangoLayout* layout)
{
    return ExactStartWidths(std::make_unique<const ExactLayout>(text, font, layout));
}

} // namespace curtain::platform
