#include "platform/linux/text/emoji_runs.h"

#include "platform/linux/text/handles.h"
#include "platform/linux/text/unicode_classes.h"
#include "platform/text_limits.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace curtain::platform {

namespace {

/// Clusters a stretch holds: so many that a line holds four or five stretches, an emoji being near twice as wide as
/// the font's size, and at least one.
std::size_t stretchFor(const PangoFontDescription* font, float width)
{
    const double size = double(pango_font_description_get_size(font)) / PANGO_SCALE;
    if (!(size > 0))
        return text_limits::kLongestEmojiStretch;
    return static_cast<std::size_t>(
        std::clamp(double(width) / (8 * size), 1.0, double(text_limits::kLongestEmojiStretch)));
}

/// Whether the text holds enough emoji in a row for a long run, by a look at its characters. Besides emoji, a run holds
/// only what makes or joins them, the digits and signs of keycaps among them; anything else, such as a space or a
/// letter, ends it. The characters of two bytes, and of three below U+2000 or from U+3000 to U+EFFF, are none of these.
bool mayHoldLongRun(std::string_view text)
{
    std::size_t found = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            if (!((lead >= '0' && lead <= '9') || lead == '#' || lead == '*'))
                found = 0;
            ++at;
            continue;
        }
        if (lead != 0xe2 && lead < 0xef) {
            found = 0;
            at += lead < 0xe0 ? 2 : 3;
            continue;
        }
        const gunichar character = g_utf8_get_char(text.data() + at);
        at = static_cast<std::size_t>(g_utf8_next_char(text.data() + at) - text.data());
        if (isSkinTone(character))
            continue;
        if (isEmojiByDefault(character) || makesEmoji(character)) {
            if (++found >= text_limits::kLongEmojiRun)
                return true;
        } else if (!mayBeWithinEmoji(character)) {
            found = 0;
        }
    }
    return false;
}

/// Whether a cluster, from `start` up to `end`, is an emoji: it starts with one, or a selector or keycap makes it one.
bool isEmoji(const char* start, const char* end)
{
    if (isEmojiByDefault(g_utf8_get_char(start)))
        return true;
    for (const char* character = g_utf8_next_char(start); character < end; character = g_utf8_next_char(character)) {
        if (makesEmoji(g_utf8_get_char(character)))
            return true;
    }
    return false;
}

/// Of one layout of the letters of flags from `start` up to `end`, as offsets from `start`: where it starts a cluster
/// of glyphs, and where a run. A font joins two letters into a flag that it knows wherever they meet, and only then
/// pairs the letters that are left, so that a flag may take the second letter of one pair and the first of the next;
/// and Pango shapes a letter that is left alone in a run of its own. Where every pair in a row is a flag, the run is
/// one cluster; the font that shapes it, and the widest of its glyphs, tell where a glyph within it starts.
struct FlagLayout {
    std::vector<std::size_t> clusters;
    std::vector<std::size_t> runs;
    Owned<PangoFont> font;
    int widestGlyph = 0;
    int narrowestGlyph = std::numeric_limits<int>::max();
};

FlagLayout flagLayout(PangoContext* context, const PangoFontDescription* font, const char* start, const char* end,
                      LayOutWhole layOutWhole)
{
    const Owned<PangoLayout> layout =
        layOutWhole(context, font, std::string_view(start, static_cast<std::size_t>(end - start)));
    FlagLayout found;
    for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
        for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
            const auto* const glyphs = static_cast<PangoGlyphItem*>(run->data);
            found.runs.push_back(static_cast<std::size_t>(glyphs->item->offset));
            if (!found.font && glyphs->item->analysis.font)
                found.font.reset(PANGO_FONT(g_object_ref(glyphs->item->analysis.font)));
            for (int glyph = 0; glyph < glyphs->glyphs->num_glyphs; ++glyph) {
                found.clusters.push_back(
                    static_cast<std::size_t>(glyphs->item->offset + glyphs->glyphs->log_clusters[glyph]));
                const int width = glyphs->glyphs->glyphs[glyph].geometry.width;
                found.widestGlyph = std::max(found.widestGlyph, width);
                found.narrowestGlyph = std::min(found.narrowestGlyph, width);
            }
        }
    }
    std::ranges::sort(found.clusters);
    std::ranges::sort(found.runs);
    return found;
}

/// Shapes letters of flags alone, glyph by glyph, to find where a glyph starts within a cluster of several flags.
class FlagShaper {
public:
    explicit FlagShaper(PangoFont* font)
        : m_font(pango_font_get_hb_font(font))
    {
    }

    /// The offsets from `start` at which a glyph of the letters from `start` up to `end` starts, in order.
    const std::vector<std::size_t>& glyphStarts(const char* start, const char* end)
    {
        hb_buffer_clear_contents(m_buffer.get());
        hb_buffer_set_direction(m_buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_script(m_buffer.get(), HB_SCRIPT_COMMON);
        hb_buffer_set_cluster_level(m_buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
        const auto length = static_cast<int>(end - start);
        hb_buffer_add_utf8(m_buffer.get(), start, length, 0, length);
        hb_shape(m_font, m_buffer.get(), nullptr, 0);
        unsigned int count = 0;
        const hb_glyph_info_t* const glyphs = hb_buffer_get_glyph_infos(m_buffer.get(), &count);
        m_starts.clear();
        for (unsigned int glyph = 0; glyph < count; ++glyph)
            m_starts.push_back(glyphs[glyph].cluster);
        std::ranges::sort(m_starts);
        return m_starts;
    }

    /// Whether a glyph of the letters from `start` up to `end` starts at `at`.
    bool startsGlyph(const char* start, const char* end, const char* at)
    {
        return std::ranges::binary_search(glyphStarts(start, end), static_cast<std::size_t>(at - start));
    }

private:
    hb_font_t* m_font;
    const std::unique_ptr<hb_buffer_t, Releaser<hb_buffer_destroy>> m_buffer{hb_buffer_create()};
    std::vector<std::size_t> m_starts;
};

/// Flags a line of one layout holds at least, within a run of them, for a stretch to end between the two letters of
/// one: a line of fewer may pair letters around such a place that longer lines part.
constexpr std::size_t kFlagsOfALine = 3;

/// Whether a stretch may end between the two letters of the flag `flag`, of those that start at `flags` and end at
/// `end`: so where a glyph starts there in every line of one layout that may hold the place, by a look at lines that
/// start and end within kFlagsOfALine flags of it, and, where a line of `mostFlags` may hold the place and the first
/// flag too, in one layout of them all. The font's flags look no further, so that a line that starts or ends further on
/// within the run holds the same glyphs near the place as one that starts or ends there.
bool mayCutFlag(FlagShaper& shaper, const std::vector<const char*>& flags, const char* end, std::size_t flag,
                std::size_t mostFlags, const std::vector<std::size_t>& wholeStarts)
{
    const auto at = [&](std::size_t index) { return index < flags.size() ? flags[index] : end; };
    const char* const place = g_utf8_next_char(flags[flag]);
    if (flag < kFlagsOfALine - 1 || flag + kFlagsOfALine > flags.size() || place >= at(flag + 1))
        return false;
    if (flag <= mostFlags && !std::ranges::binary_search(wholeStarts, static_cast<std::size_t>(place - flags.front())))
        return false;
    for (std::size_t first = flag + 1 - kFlagsOfALine; first <= flag; ++first) {
        for (std::size_t last = flag + 1; last <= flag + kFlagsOfALine; ++last) {
            // Lines that start and end within the look are no shorter than a line holds.
            const bool isWithin = first > flag + 1 - kFlagsOfALine && last < flag + kFlagsOfALine;
            if (isWithin && last - first < kFlagsOfALine)
                continue;
            if (!shaper.startsGlyph(at(first), at(last), place))
                return false;
        }
    }
    return true;
}

std::size_t mostPairedFlags(PangoContext* context, const FlagLayout& laidOut, bool holdsFlags, std::size_t mostFlags)
{
    if (holdsFlags)
        return text_limits::kMostPairedFlags;
    const Owned<PangoFontMetrics, pango_font_metrics_unref> metrics(
        pango_font_get_metrics(laidOut.font.get(), pango_context_get_language(context)));
    const double measured = 3.0 * pango_font_metrics_get_approximate_char_width(metrics.get());
    if (measured < text_limits::kMeasuredFlags * std::max(laidOut.narrowestGlyph, 1))
        return std::numeric_limits<std::size_t>::max();
    return std::clamp(text_limits::kLinesOfPairedFlags * mostFlags, text_limits::kFewestPairedFlags,
                      text_limits::kMostPairedFlags);
}

/// A place where a stretch may end, and whether one layout of the text starts a run there too, so that the stretches
/// stay apart on a line as that layout's runs do.
struct Cut {
    const char* place = nullptr;
    bool isRunStart = false;
};

/// The places within a run of emoji clusters where a stretch may end: between two clusters, and between two letters of
/// flags only where one layout of the run's letters parts them too, or where a line holds one flag. Where a run of
/// flags is one cluster for longer than
/// `stretch` flags, and lines `width` wide hold kFlagsOfALine of them, a stretch may also end between the two letters
/// of one of them where every line of one layout that holds the place parts its glyphs there.
std::vector<Cut> cutsIn(PangoContext* context, const PangoFontDescription* font,
                        const std::vector<const char*>& clusters, const char* end, float width, std::size_t stretch,
                        LayOutWhole layOutWhole)
{
    std::vector<Cut> cuts;
    for (std::size_t cluster = 1; cluster < clusters.size();) {
        const char* const place = clusters[cluster];
        const auto isFlagLetter = [](const char* character) { return isRegionalIndicator(g_utf8_get_char(character)); };
        if (!isFlagLetter(place) || !isFlagLetter(g_utf8_prev_char(place))) {
            cuts.push_back({place});
            ++cluster;
            continue;
        }
        // The letters of flags from the cluster before, as far as they go.
        const char* const first = clusters[cluster - 1];
        std::size_t last = cluster;
        while (last < clusters.size() && isFlagLetter(clusters[last]))
            ++last;
        const char* const stop = last < clusters.size() ? clusters[last] : end;
        const FlagLayout laidOut = flagLayout(context, font, first, stop, layOutWhole);
        // A flag may be two glyphs.
        const bool holdsFlags =
            laidOut.font && double(width) * PANGO_SCALE >= double(2 * kFlagsOfALine) * std::max(laidOut.widestGlyph, 1);
        // A flag is one glyph at least, and none is narrower than the narrowest. Where a line holds one flag, each
        // line of one layout is shaped alone, and a stretch may end wherever a line may.
        const bool holdsOne = double(width) * PANGO_SCALE < 2.0 * laidOut.narrowestGlyph;
        const double fits = double(width) * PANGO_SCALE / std::max(laidOut.narrowestGlyph, 1);
        const auto mostFlags = static_cast<std::size_t>(std::min(fits, double(clusters.size()))) + 1;
        std::optional<std::size_t> pairedFlags;
        std::optional<FlagShaper> shaper;
        std::vector<std::size_t> wholeStarts;
        const std::vector<const char*> flags(clusters.begin() + std::ptrdiff_t(cluster - 1),
                                             clusters.begin() + std::ptrdiff_t(last));
        std::size_t since = 0;
        for (; cluster < last; ++cluster) {
            const auto offset = static_cast<std::size_t>(clusters[cluster] - first);
            ++since;
            if (holdsOne || std::ranges::binary_search(laidOut.clusters, offset)) {
                cuts.push_back({clusters[cluster], std::ranges::binary_search(laidOut.runs, offset)});
                since = 0;
                continue;
            }
            if (since < stretch || !laidOut.font)
                continue;
            if (!pairedFlags)
                pairedFlags = mostPairedFlags(context, laidOut, holdsFlags, mostFlags);
            const bool isTooLong = since >= *pairedFlags;
            if (!holdsFlags && !isTooLong)
                continue;
            if (!shaper) {
                shaper.emplace(laidOut.font.get());
                wholeStarts = shaper->glyphStarts(first, stop);
            }
            const std::size_t flag = cluster - 1 - (last - flags.size());
            const char* const within = g_utf8_next_char(flags[flag]);
            if (holdsFlags && mayCutFlag(*shaper, flags, stop, flag, mostFlags, wholeStarts)) {
                cuts.push_back({within});
                since = 0;
            } else if (isTooLong) {
                // Where the run's first line may reach, as that line draws it; further on, where a line may start.
                const bool startsGlyph = flag <= mostFlags
                    && std::ranges::binary_search(wholeStarts, static_cast<std::size_t>(within - first));
                cuts.push_back({startsGlyph ? within : clusters[cluster]});
                since = 0;
            }
        }
        if (last < clusters.size()) {
            cuts.push_back({clusters[last]});
            ++cluster;
        }
    }
    return cuts;
}

/// Gives every other stretch of the run an attribute, each ending at a cut at least `stretch` clusters on, and adds
/// the places where they meet.
void split(PangoContext* context, const PangoFontDescription* font, std::string_view text,
           const std::vector<const char*>& clusters, const char* end, float width, std::size_t stretch,
           PangoAttrList* attributes, std::vector<std::size_t>& meetings, LayOutWhole layOutWhole)
{
    std::vector<const char*> ends;
    const std::size_t meetingsBefore = meetings.size();
    std::size_t cluster = 0;
    std::size_t since = 0;
    for (const Cut& cut : cutsIn(context, font, clusters, end, width, stretch, layOutWhole)) {
        while (cluster < clusters.size() && clusters[cluster] < cut.place)
            ++cluster;
        if (cluster - since >= stretch) {
            ends.push_back(cut.place);
            since = cluster;
            if (!cut.isRunStart)
                meetings.push_back(static_cast<std::size_t>(cut.place - text.data()));
        }
    }
    // The stretches at the run's ends take no attribute, so that what stands around the run, such as a space that takes
    // the font of the emoji before it, is shaped with the run as in one layout: the first stretch grows by one.
    if (ends.size() % 2 == 1) {
        const auto first = static_cast<std::size_t>(ends.front() - text.data());
        if (meetings.size() > meetingsBefore && meetings[meetingsBefore] == first)
            meetings.erase(meetings.begin() + std::ptrdiff_t(meetingsBefore));
        ends.erase(ends.begin());
    }
    ends.push_back(end);
    for (std::size_t apartAt = 1; apartAt < ends.size(); apartAt += 2) {
        PangoAttribute* const apart = pango_attr_letter_spacing_new(0);
        apart->start_index = static_cast<guint>(ends[apartAt - 1] - text.data());
        apart->end_index = static_cast<guint>(ends[apartAt] - text.data());
        pango_attr_list_insert(attributes, apart);
    }
}

/// Whether the text may be as wide as `width`, so that a line of it may wrap: a character is no wider than a tab,
/// a little over two of the font's size, a byte. A text shorter than that is laid out as one run of each font as fast.
bool mayReach(const PangoFontDescription* font, std::string_view text, float width)
{
    constexpr double kWidestByte = 4;
    const double size = double(pango_font_description_get_size(font)) / PANGO_SCALE;
    return !(size > 0) || kWidestByte * size * double(text.size()) >= width;
}

} // namespace

bool mayHoldLongEmojiRun(std::string_view text)
{
    return mayHoldLongRun(text);
}

std::vector<std::size_t> splitEmojiRuns(PangoContext* context, const PangoFontDescription* font, std::string_view text,
                                        float width, PangoAttrList* attributes, LayOutWhole layOutWhole)
{
    std::vector<std::size_t> meetings;
    if (!mayHoldLongRun(text) || !mayReach(font, text, width))
        return meetings;
    std::vector<PangoLogAttr> breaks(g_utf8_strlen(text.data(), std::ssize(text)) + 1);
    pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, pango_context_get_language(context),
                        breaks.data(), static_cast<int>(breaks.size()));
    // The clusters of the run of emoji clusters so far.
    std::vector<const char*> run;
    const auto endRun = [&](const char* end) {
        if (run.size() >= text_limits::kLongEmojiRun)
            split(context, font, text, run, end, width, stretchFor(font, width), attributes, meetings, layOutWhole);
        run.clear();
    };
    const char* const end = text.data() + text.size();
    const char* start = text.data();
    const char* character = start;
    for (std::size_t at = 1; at < breaks.size(); ++at) {
        character = g_utf8_next_char(character);
        if (!breaks[at].is_char_break && character < end)
            continue;
        if (isEmoji(start, character))
            run.push_back(start);
        else
            endRun(start);
        start = character;
    }
    endRun(end);
    return meetings;
}

void joinStretches(PangoLayout* layout, const std::vector<std::size_t>& meetings)
{
    if (meetings.empty())
        return;
    for (GSList* entry = pango_layout_get_lines_readonly(layout); entry; entry = entry->next) {
        auto* const line = static_cast<PangoLayoutLine*>(entry->data);
        for (GSList* run = line->runs; run && run->next;) {
            auto* const left = static_cast<PangoGlyphItem*>(run->data);
            auto* const right = static_cast<PangoGlyphItem*>(run->next->data);
            // Runs stand from the left; of those laid out from the right, the right one comes first.
            const bool isFromRight = left->item->analysis.level % 2 == 1;
            PangoItem* const first = isFromRight ? right->item : left->item;
            PangoItem* const second = isFromRight ? left->item : right->item;
            const bool meet = first->offset + first->length == second->offset
                && first->analysis.font == second->analysis.font && first->analysis.level == second->analysis.level
                && std::ranges::binary_search(meetings, static_cast<std::size_t>(second->offset));
            if (!meet) {
                run = run->next;
                continue;
            }
            // The glyphs stay in their order from the left; each points at its characters from the first one's start.
            const int shift = second->offset - first->offset;
            PangoGlyphString* const glyphs = left->glyphs;
            const int leftGlyphs = glyphs->num_glyphs;
            pango_glyph_string_set_size(glyphs, leftGlyphs + right->glyphs->num_glyphs);
            std::copy_n(right->glyphs->glyphs, right->glyphs->num_glyphs, glyphs->glyphs + leftGlyphs);
            for (int glyph = 0; glyph < right->glyphs->num_glyphs; ++glyph)
                glyphs->log_clusters[leftGlyphs + glyph] =
                    right->glyphs->log_clusters[glyph] + (isFromRight ? 0 : shift);
            if (isFromRight) {
                for (int glyph = 0; glyph < leftGlyphs; ++glyph)
                    glyphs->log_clusters[glyph] += shift;
            }
            // The run keeps the first item, whose place among the text's characters Pango knows, grown by the second.
            if (isFromRight)
                std::swap(left->item, right->item);
            first->length += second->length;
            first->num_chars += second->num_chars;
            pango_glyph_item_free(right);
            line->runs = g_slist_delete_link(line->runs, run->next);
        }
    }
}

} // namespace curtain::platform
