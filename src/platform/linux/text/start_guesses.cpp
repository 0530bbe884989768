// Guesses at the widths of a text's starts, for the rich texts' search of where a line ends: one layout of the text
// without a box, with the first few marks of each long run of marks, or all that a block keeps where the rest would
// take room. They cover the text up to where a layout of it would take too long, and no start of more runs than a
// label may draw. Where the layout shows that every start from some length on holds a line of more runs than a label
// may draw, the fonts' changes among them, that length is where the guesses find every start too busy. The same
// layout tells the exact widths of long starts (see exact_starts.h). The system's StartMeasures, of
// platform/start_measures.h, make them, within the bounds of platform/text_limits.h, and count runs as run_starts.h
// does.

#include "platform/linux/text/exact_starts.h"
#include "platform/linux/text/font_catalog.h"
#include "platform/linux/text/guarded_layout.h"
#include "platform/linux/text/mark_runs.h"
#include "platform/linux/text/run_starts.h"
#include "platform/linux/text/text_layer.h"
#include "platform/linux/text/unicode_classes.h"
#include "platform/start_measures.h"
#include "platform/text_limits.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace curtain::platform {

namespace {

/// Where the guess of a text ends: where the runs that a line of it starts pass `mostRuns`, or those of all its lines
/// kMostRunsOfAGuess, as a layout of the whole text may start them, or at its first tab, which takes Pango longer to
/// lay out on a line without a box than the starts that it would spare. Pango lays out each paragraph by itself, so the
/// runs of the paragraphs before that end are those of a layout of all the text.
std::size_t guessedLength(std::string_view text, std::size_t mostRuns)
{
    return std::min({text.find('\t'), countRuns(text, mostRuns, {.rule = RunRule::Likely, .isByLine = true}).past,
                     countRuns(text, text_limits::kMostRunsOfAGuess, {.rule = RunRule::Likely}).past});
}

/// The start of the run that follows so many in the order of the text, or npos where there are no more.
std::size_t pastSoMany(std::vector<std::size_t>& starts, std::size_t most)
{
    if (starts.size() <= most)
        return std::string_view::npos;
    const auto past = starts.begin() + static_cast<std::ptrdiff_t>(most);
    std::ranges::nth_element(starts, past);
    return *past;
}

/// Where the runs of a layout of a text of `length` bytes pass `most` in one of its lines, or kMostRunsOfAGuess in all
/// of them: the start of the run that follows so many, so that no start of the text up to there holds more, or the end.
std::size_t endOfRuns(PangoLayout* layout, std::size_t length, std::size_t most)
{
    std::size_t end = length;
    std::vector<std::size_t> all;
    std::vector<std::size_t> ofLine;
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        ofLine.clear();
        for (GSList* entry = static_cast<const PangoLayoutLine*>(line->data)->runs; entry; entry = entry->next)
            ofLine.push_back(static_cast<std::size_t>(static_cast<const PangoGlyphItem*>(entry->data)->item->offset));
        all.insert(all.end(), ofLine.begin(), ofLine.end());
        end = std::min(end, pastSoMany(ofLine, most));
    }
    return std::min(end, pastSoMany(all, text_limits::kMostRunsOfAGuess));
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
    std::optional<std::size_t> from;
    std::vector<std::size_t> starts;
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        starts.clear();
        for (GSList* entry = static_cast<const PangoLayoutLine*>(line->data)->runs; entry; entry = entry->next)
            starts.push_back(static_cast<std::size_t>(static_cast<const PangoGlyphItem*>(entry->data)->item->offset));
        if (starts.size() <= text_limits::kRunsOfATooBusyStart + 1)
            continue;
        const auto past = starts.begin() + static_cast<std::ptrdiff_t>(text_limits::kRunsOfATooBusyStart + 1);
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

StartGuesses guessStartWidths(std::string_view text, const Font& font, std::size_t reach)
{
    if (!(font.size > 0 && font.size <= text_limits::kMaxFontSize)
        || !g_utf8_validate(text.data(), std::ssize(text), nullptr))
        return {};
    const std::string_view reached = text.substr(0, std::min(reach, text.size()));
    const std::size_t mostRuns =
        countRuns(reached, text_limits::kMostRunsGuessed, {.isByLine = true}).starts > text_limits::kMostRunsGuessed
        ? text_limits::kRunsGuessedShortOfTheEdge
        : text_limits::kMostRunsGuessed;
    text = text.substr(0, guessedLength(text, mostRuns));
    FontCatalog& catalog = TextLayer::current().catalog();
    const std::shared_ptr<const SizedFont> sized = catalog.sized(font);
    const auto layOutGuess = [&](std::string_view shown) {
        // A label of the text lays it out alike where its lines fit the largest block: that of a start that fits a
        // line is made once.
        return layOut({.context = catalog.context(), .font = sized->description.get(), .text = shown, .isKept = true});
    };
    std::string fewer;
    std::string_view laidOut = withBoundedMarkRuns(text, fewer, text_limits::kMarksGuessed);
    Owned<PangoLayout> layout = layOutGuess(laidOut);
    // Marks that take room, as those of a font other than their letter's may, take it however many there are: the
    // guesses keep as many as a block does.
    if (laidOut.size() < text.size() && !leavesOutOnlyWhatTakesNoRoom(text, laidOut, layout.get())) {
        layout.reset();
        laidOut = withBoundedMarkRuns(text, fewer, text_limits::kMostMarksInARow);
        layout = layOutGuess(laidOut);
    }
    // The layout's runs are no more than those of a block of a start, which keeps the marks that it keeps and more.
    const std::optional<std::size_t> busyFrom = runsPassFrom(layout.get());
    const auto same = static_cast<std::size_t>(std::ranges::mismatch(laidOut, text).in1 - laidOut.begin());
    const std::size_t guessedEnd = endOfRuns(layout.get(), laidOut.size(), mostRuns);
    ExactStartWidths exact = exactStartWidthsOf(laidOut.substr(0, std::min(same, guessedEnd)), font, layout.get());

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

class SystemStartMeasures final : public StartMeasures {
public:
    StartGuesses guessWidths(std::string_view text, const Font& font, std::size_t reach) const override
    {
        return guessStartWidths(text, font, reach);
    }

    bool holdsLongRunsOfMarks(std::string_view text) const override
    {
        std::string fewer;
        return withBoundedMarkRuns(text, fewer, text_limits::kMarksGuessed).size() < text.size();
    }

    std::size_t countRunStarts(std::string_view text, std::size_t most) const override
    {
        return countRuns(text, most).starts;
    }

    std::size_t longestStartNotTooBusy(std::string_view text) const override
    {
        return longestStartWithinRuns(text, text_limits::kMostRunsOfALine);
    }
};

} // namespace

const StartMeasures& startMeasures()
{
    static const SystemStartMeasures measures;
    return measures;
}

} // namespace curtain::platform
