#include "platform/linux/text/font_catalog.h"
#include "platform/linux/text/guarded_layout.h"
#include "platform/linux/text/mark_runs.h"
#include "platform/linux/text/run_starts.h"
#include "platform/linux/text/unicode_classes.h"
#include "platform/text_rasterizer.h"

#include <fribidi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

namespace curtain::platform {

namespace {

/// Sizes by font and text, for the catalog of one generation. It holds no more than so many bytes of texts, and
/// starts afresh when full, so that what it holds stays bounded whatever is measured.
class KeptSizes {
public:
    const std::optional<CCSize>* find(std::uint64_t generation, const std::string& key)
    {
        if (generation != m_generation) {
            m_sizes.clear();
            m_bytes = 0;
            m_generation = generation;
        }
        const auto found = m_sizes.find(key);
        return found != m_sizes.end() ? &found->second : nullptr;
    }

    void keep(std::string key, const std::optional<CCSize>& size)
    {
        const std::size_t bytes = key.size() + kBytesPerEntry;
        if (m_bytes + bytes > kMostBytes) {
            m_sizes.clear();
            m_bytes = 0;
        }
        m_bytes += bytes;
        m_sizes.emplace(std::move(key), size);
    }

private:
    static constexpr std::size_t kMostBytes = 1 << 20;
    /// About what the table takes for an entry besides its text.
    static constexpr std::size_t kBytesPerEntry = 64;

    std::uint64_t m_generation = 0;
    std::unordered_map<std::string, std::optional<CCSize>> m_sizes;
    std::size_t m_bytes = 0;
};

/// The length of the font's name, the name (or, for a long one, its number), the size and then the text: no two fonts
/// and texts give the same key.
std::string keyOf(std::string_view text, const Font& font)
{
    const std::uint64_t nameLength = font.name.size();
    std::string key(reinterpret_cast<const char*>(&nameLength), sizeof nameLength);
    if (nameLength > FontCatalog::kLongestName) {
        const std::uint64_t number = FontCatalog::shared().numberOf(font.name);
        key.append(reinterpret_cast<const char*>(&number), sizeof number);
    } else {
        key += font.name;
    }
    key.append(reinterpret_cast<const char*>(&font.size), sizeof font.size);
    key += text;
    return key;
}

/// The shaper takes time quadratic in a run of marks, and a guess needs no more than a few of them where the rest sit
/// where those before them do (see leavesOutOnlyWhatTakesNoRoom).
constexpr std::size_t kMarksGuessed = 8;

/// Pango takes time quadratic in the runs of a line, each change of script or direction starting one, so a guess
/// stops before a text would make too many. A label refuses a line of more than 4,096 runs, changes of font among
/// them, as too busy to draw; a start that a guess covers, whose own layout has no more runs than the guess's layout
/// has before its end but for the few that its last characters may start otherwise, is never refused so.
constexpr std::size_t kMostRunsGuessed = 3840;

/// Where the start that would reach the room's edge holds more runs than that, the line ends short of the edge for its
/// runs, and the starts near its end are measured whatever the guesses say: guesses past the first few thousand runs
/// would spare few measures there, and cost a layout of as many runs.
constexpr std::size_t kRunsGuessedShortOfTheEdge = 2048;

/// Where the guess of a text ends: where the runs that it starts pass `mostRuns`, as a layout of the whole text may
/// start them, or at its first tab, which takes Pango longer to lay out on a line without a box than the starts that it
/// would spare. Pango lays out each paragraph by itself, so the runs of the paragraphs before that end are those of a
/// layout of all the text.
std::size_t guessedLength(std::string_view text, std::size_t mostRuns)
{
    return std::min(text.find('\t'), countRuns(text, mostRuns, {.rule = RunRule::Likely}).past);
}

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

/// Where the runs of a layout of a text of `length` bytes pass `most`, counted over all its lines: the start of the
/// run that follows so many in the order of the text, so that no start of the text up to there holds more, or the end.
std::size_t endOfRuns(PangoLayout* layout, std::size_t length, std::size_t most)
{
    std::vector<std::size_t> starts;
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        for (GSList* entry = static_cast<const PangoLayoutLine*>(line->data)->runs; entry; entry = entry->next)
            starts.push_back(static_cast<std::size_t>(static_cast<const PangoGlyphItem*>(entry->data)->item->offset));
    }
    if (starts.size() <= most)
        return length;
    const auto past = starts.begin() + static_cast<std::ptrdiff_t>(most);
    std::ranges::nth_element(starts, past);
    return std::min(length, *past);
}

} // namespace

/// A text whose starts were guessed, laid out once without a box, as far as the widths of its starts can be
/// found exactly from it: each as the advances of its glyphs before a place some characters short of its end, where
/// neither the characters after the start nor those after the place shape those glyphs otherwise, and the advances
/// of a layout of the rest of the start alone, with enough characters before that place to shape it as the whole
/// start does. A long start is so measured at the cost of a few dozen characters.
struct ExactStartWidths::Layout {
    Layout(std::string_view text, const Font& font, PangoLayout* layout)
        : m_font(font)
        , m_generation(FontCatalog::shared().generation())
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
            if (withoutWidth > kMarksGuessed)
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
    std::optional<float> widthOf(std::string_view start, const Font& font) const
    {
        // A block lays a font of less than a point out at one.
        if (!(font.size >= 1) || start.size() <= kLeastLength || start.size() > m_text.size()
            || font.size != m_font.size || font.name != m_font.name
            || FontCatalog::shared().generation() != m_generation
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
        const std::shared_ptr<const SizedFont> sized = FontCatalog::shared().sized(font);
        const Owned<PangoLayout> layout =
            layOut({.context = FontCatalog::shared().context(), .font = sized->description.get(), .text = rest});
        const std::optional<std::int64_t> after = unitsFrom(layout.get(), *cut - *from, m_direction);
        if (!after || !isShapedAsKept(layout.get(), *from, *cut))
            return std::nullopt;
        const float width = std::ceil(static_cast<float>(pango_units_to_double(
            static_cast<int>(std::min<std::int64_t>(m_units[*cut] + *after, std::numeric_limits<int>::max())))));
        // Wider than a block lays out on one line, or than any bitmap holds, it is measured as before.
        if (!(width < kWidestExact))
            return std::nullopt;
        return width;
    }

private:
    static constexpr std::int64_t kNoCut = -1;
    /// Of a byte where the kept layout starts no cluster: no layout's runs have it.
    static constexpr guint8 kNoScript = 0xff;
    /// Shorter starts take no longer to measure than to find this way.
    static constexpr std::size_t kLeastLength = 256;
    /// Characters enough that no font's rules reach across them.
    static constexpr int kAnchors = 16;
    /// Further back than this, a start is measured as before.
    static constexpr std::size_t kFurthest = 1024;
    static constexpr float kWidestExact = 16384;

    /// A place before `at`, at the start of a character that isAnchor, with kAnchors of them from it to `at`, one
    /// of them strong where the paragraph has both directions: a cut of the kept layout where `isCut`, and otherwise,
    /// where the paragraph has a strong character, one of its direction, from which a layout shapes what follows as
    /// the paragraph does.
    std::optional<std::size_t> cutBefore(std::size_t at, bool isCut) const
    {
        const std::size_t furthest = at > kFurthest ? at - kFurthest : 0;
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

ExactStartWidths::ExactStartWidths() = default;

ExactStartWidths::ExactStartWidths(std::unique_ptr<const Layout> layout)
    : m_layout(std::move(layout))
{
}

ExactStartWidths::ExactStartWidths(ExactStartWidths&&) noexcept = default;
ExactStartWidths& ExactStartWidths::operator=(ExactStartWidths&&) noexcept = default;
ExactStartWidths::~ExactStartWidths() = default;

std::optional<float> ExactStartWidths::widthOf(std::string_view start, const Font& font) const
{
    return m_layout ? m_layout->widthOf(start, font) : std::nullopt;
}

namespace {

/// One block and what it was laid out of, so that what is kept stays bounded.
class KeptBlock {
public:
    /// The block, where it is of this text, font and limit and has the lines that one laid out within `largest` has.
    std::shared_ptr<const TextBlock> find(std::string_view text, const Font& font, const CCSize& limit,
                                          const CCSize& largest) const
    {
        const bool isKept = m_block && m_generation == FontCatalog::shared().generation() && m_text == text
            && m_font.name == font.name && m_font.size == font.size && m_limit == limit;
        return isKept && m_block->keepsLinesWithin(largest) ? m_block : nullptr;
    }

    void keep(std::string_view text, const Font& font, const CCSize& limit, std::shared_ptr<const TextBlock> block)
    {
        clear();
        if (!block->isValid())
            return;
        m_generation = FontCatalog::shared().generation();
        m_text = text;
        m_font = font;
        m_limit = limit;
        m_block = std::move(block);
    }

    void clear() { *this = {}; }

private:
    std::uint64_t m_generation = 0;
    std::string m_text;
    Font m_font;
    CCSize m_limit;
    std::shared_ptr<const TextBlock> m_block;
};

/// The blocks of the two texts last measured without a box, of those that a line may hold. A rich text looks for the
/// longest start of a text that fits a line, and measures last that start and the one a character longer, in either
/// order, and then shows the start in a label of its own.
std::array<KeptBlock, 2>& measuredBlocks()
{
    static std::array<KeptBlock, 2> kept;
    return kept;
}

/// The block last laid out for a picture: a label that a script makes and then gives a stroke and a shadow draws it
/// three times in a row.
KeptBlock& drawnBlock()
{
    static KeptBlock kept;
    return kept;
}

/// Whether the marks that a layout of a text went without, its runs of marks cut short, are each one that its run kept
/// too, in a run whose kept marks take no room: glyphs of marks that a font stacks over their letter advance by
/// nothing, wherever they stand in the run, and the marks left out would add none.
bool leavesOutOnlyWhatTakesNoRoom(std::string_view text, std::string_view laidOut, PangoLayout* layout)
{
    // By byte of the laid out text where a cluster starts, its glyphs that advance.
    std::vector<int> advancing(laidOut.size() + 1, 0);
    std::vector<bool> startsCluster(laidOut.size() + 1, false);
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        for (GSList* entry = static_cast<const PangoLayoutLine*>(line->data)->runs; entry; entry = entry->next) {
            const auto* const run = static_cast<const PangoGlyphItem*>(entry->data);
            for (int glyph = 0; glyph < run->glyphs->num_glyphs; ++glyph) {
                const auto cluster = static_cast<std::size_t>(run->item->offset + run->glyphs->log_clusters[glyph]);
                startsCluster[cluster] = true;
                advancing[cluster] += run->glyphs->glyphs[glyph].geometry.width > 0 ? 1 : 0;
            }
        }
    }
    // Of the run of marks that the walk is in: the marks kept, and the glyphs that advance in its clusters, of which
    // its letter's is one.
    std::vector<gunichar> keptMarks;
    int advancingInRun = 0;
    int ofTheLetter = 0;
    std::size_t cluster = 0;
    std::size_t kept = 0;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const auto here = static_cast<std::size_t>(at - text.data());
        const auto length = static_cast<std::size_t>(g_utf8_next_char(at) - at);
        const gunichar character = g_utf8_get_char(at);
        if (laidOut.substr(kept, length) != text.substr(here, length)) {
            if (advancingInRun > ofTheLetter || std::ranges::find(keptMarks, character) == keptMarks.end())
                return false;
            continue;
        }
        if (isMark(character)) {
            if (std::ranges::find(keptMarks, character) == keptMarks.end())
                keptMarks.push_back(character);
        } else if (!isWithoutGlyph(character)) {
            keptMarks.clear();
            ofTheLetter = 1;
            advancingInRun = startsCluster[kept] ? 0 : advancing[cluster];
        }
        if (startsCluster[kept]) {
            cluster = kept;
            advancingInRun += advancing[kept];
        }
        kept += length;
    }
    return true;
}

/// The shortest length from which every start of the laid out text holds a line of more runs than a label may draw:
/// where a line of the layout holds more than that, with some to spare for what the characters after a start's end
/// change in its last runs, the start of the run past those.
std::optional<std::size_t> runsPassFrom(PangoLayout* layout)
{
    constexpr std::size_t kMost = kMostRunsOfALine + 64;
    std::optional<std::size_t> from;
    std::vector<std::size_t> starts;
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        starts.clear();
        for (GSList* entry = static_cast<const PangoLayoutLine*>(line->data)->runs; entry; entry = entry->next)
            starts.push_back(static_cast<std::size_t>(static_cast<const PangoGlyphItem*>(entry->data)->item->offset));
        if (starts.size() <= kMost + 1)
            continue;
        const auto past = starts.begin() + static_cast<std::ptrdiff_t>(kMost + 1);
        std::ranges::nth_element(starts, past);
        from = std::min(from.value_or(*past), *past);
    }
    return from;
}

/// Where the character stands in a text that a copy of the text without some of its marks holds at `at`.
std::size_t offsetInText(std::string_view text, std::string_view laidOut, std::size_t at)
{
    std::size_t kept = 0;
    for (const char* character = text.data(); character < text.data() + text.size();
         character = g_utf8_next_char(character)) {
        const auto here = static_cast<std::size_t>(character - text.data());
        if (kept >= at)
            return here;
        const auto length = static_cast<std::size_t>(g_utf8_next_char(character) - character);
        if (laidOut.substr(kept, length) == text.substr(here, length))
            kept += length;
    }
    return text.size();
}

} // namespace

StartGuesses guessStartWidths(std::string_view text, const Font& font, std::size_t reach)
{
    constexpr float kMaxFontSize = 1024;
    if (!(font.size > 0 && font.size <= kMaxFontSize) || !g_utf8_validate(text.data(), std::ssize(text), nullptr))
        return {};
    const std::size_t mostRuns =
        countRunStarts(text.substr(0, std::min(reach, text.size())), kMostRunsGuessed) > kMostRunsGuessed
        ? kRunsGuessedShortOfTheEdge
        : kMostRunsGuessed;
    text = text.substr(0, guessedLength(text, mostRuns));
    FontCatalog& catalog = FontCatalog::shared();
    const std::shared_ptr<const SizedFont> sized = catalog.sized(font);
    const auto layOutGuess = [&](std::string_view shown) {
        // A label of the text lays it out alike where its lines fit the largest block: that of a start that fits a
        // line is made once.
        return layOut({.context = catalog.context(), .font = sized->description.get(), .text = shown, .isKept = true});
    };
    std::string fewer;
    std::string_view laidOut = withBoundedMarkRuns(text, fewer, kMarksGuessed);
    Owned<PangoLayout> layout = layOutGuess(laidOut);
    // Marks that take room, as those of a font other than their letter's may, take it however many there are: the
    // guesses keep as many as a block does.
    if (laidOut.size() < text.size() && !leavesOutOnlyWhatTakesNoRoom(text, laidOut, layout.get())) {
        layout.reset();
        laidOut = withBoundedMarkRuns(text, fewer, kMostMarksInARow);
        layout = layOutGuess(laidOut);
    }
    // The layout's runs are no more than those of a block of a start, which keeps the marks that it keeps and more.
    const std::optional<std::size_t> busyFrom = runsPassFrom(layout.get());
    const auto same = static_cast<std::size_t>(std::ranges::mismatch(laidOut, text).in1 - laidOut.begin());
    const std::size_t guessedEnd = endOfRuns(layout.get(), laidOut.size(), mostRuns);
    ExactStartWidths exact(std::make_unique<const ExactStartWidths::Layout>(
        laidOut.substr(0, std::min(same, guessedEnd)), font, layout.get()));

    // The width of each character of the laid out text, by the byte it starts at, and where its lines start.
    std::vector<int> widths(laidOut.size() + 1, 0);
    std::vector<bool> startsLine(laidOut.size() + 1, false);
    std::vector<int> ofRun;
    const char* const start = pango_layout_get_text(layout.get());
    for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
        const auto* const laidLine = static_cast<const PangoLayoutLine*>(line->data);
        startsLine[static_cast<std::size_t>(laidLine->start_index)] = true;
        for (GSList* entry = laidLine->runs; entry; entry = entry->next) {
            auto* const run = static_cast<PangoGlyphItem*>(entry->data);
            ofRun.assign(static_cast<std::size_t>(run->item->num_chars), 0);
            pango_glyph_item_get_logical_widths(run, start, ofRun.data());
            const char* character = start + run->item->offset;
            for (const int width : ofRun) {
                widths[static_cast<std::size_t>(character - start)] = width;
                character = g_utf8_next_char(character);
            }
        }
    }

    // A start of several lines is as wide as the widest. The marks that the layout went without take no width; the
    // characters that it holds are those of the text, in order, with those marks taken out.
    std::vector<float> guesses(text.size() + 1, 0);
    int widest = 0;
    int line = 0;
    std::size_t kept = 0;
    const auto guess = [&] { return static_cast<float>(std::max(widest, line)) / PANGO_SCALE; };
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const std::size_t here = static_cast<std::size_t>(at - text.data());
        if (guessedEnd < laidOut.size() && kept >= guessedEnd) {
            guesses.resize(here + 1);
            break;
        }
        const std::size_t length = static_cast<std::size_t>(g_utf8_next_char(at) - at);
        const bool isLaidOut = laidOut.substr(kept, length) == text.substr(here, length);
        if (isLaidOut && startsLine[kept]) {
            widest = std::max(widest, line);
            line = 0;
        }
        std::fill_n(guesses.begin() + static_cast<std::ptrdiff_t>(here), length, guess());
        if (isLaidOut) {
            // A glyph drawn back over the one before it takes no width from a start of the line.
            line += std::max(widths[kept], 0);
            kept += length;
        }
    }
    guesses.back() = guess();
    return {std::move(guesses), busyFrom ? std::optional(offsetInText(text, laidOut, *busyFrom)) : std::nullopt,
            std::move(exact)};
}

bool holdsLongRunsOfMarks(std::string_view text)
{
    std::string fewer;
    return withBoundedMarkRuns(text, fewer, kMarksGuessed).size() < text.size();
}

std::optional<CCSize> unboundedSize(std::string_view text, const Font& font, const ExactStartWidths* exact)
{
    // A line of a rich text is as long as its characters make it, and those without width make it as long as the
    // text; a look-up of it takes far less than its layout, and the table holds a megabyte of texts at most.
    constexpr std::size_t kLongestKept = 64 * 1024;
    const auto measure = [&]() -> std::optional<CCSize> {
        if (const std::optional<float> width = exact ? exact->widthOf(text, font) : std::nullopt)
            return CCSize(*width, FontCatalog::shared().sized(font)->lineHeight);
        // The older block goes first, so that no more than one is held while the next is laid out. One of a text too
        // wide or too busy for a line makes no label, and leaves the last.
        std::array<KeptBlock, 2>& kept = measuredBlocks();
        kept[0] = std::exchange(kept[1], {});
        auto block = std::make_shared<const TextBlock>(text, font);
        if (block->isWithinLargestWidth())
            kept[1].keep(text, font, {}, block);
        else
            kept[1] = std::exchange(kept[0], {});
        return block->isValid() ? std::optional(block->size()) : std::nullopt;
    };
    if (text.size() + std::min(font.name.size(), FontCatalog::kLongestName) > kLongestKept)
        return measure();
    static KeptSizes kept;
    std::string key = keyOf(text, font);
    if (const std::optional<CCSize>* size = kept.find(FontCatalog::shared().generation(), key))
        return *size;
    const std::optional<CCSize> size = measure();
    kept.keep(std::move(key), size);
    return size;
}

std::shared_ptr<const TextBlock> TextBlock::laidOut(std::string_view text, const Font& font, const CCSize& limit,
                                                    const CCSize& largest)
{
    if (auto block = drawnBlock().find(text, font, limit, largest))
        return block;
    // A rich text measures the text of each of its labels among the last before it makes the label.
    std::array<KeptBlock, 2>& measured = measuredBlocks();
    std::shared_ptr<const TextBlock> block = measured[1].find(text, font, limit, largest);
    if (!block)
        block = measured[0].find(text, font, limit, largest);
    // The last blocks go first, so that none is held while the next is laid out.
    measured = {};
    drawnBlock().clear();
    if (!block)
        block = std::make_shared<const TextBlock>(text, font, limit, largest);
    drawnBlock().keep(text, font, limit, block);
    return block;
}

} // namespace curtain::platform
