#include "ui/text/rich_text.h"

#include "base/saturate.h"
#include "base/utf8.h"
#include "gfx/render_stats.h"
#include "platform/text_rasterizer.h"
#include "scene/labels/label_ttf.h"
#include "ui/text/rich_text_limits.h"
#include "ui/text/start_fitter.h"
#include "ui/text/text_parts.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace curtain {

namespace {

/// The length of the break that ends a paragraph at `at`, where a label's layout ends one: a line feed, a carriage
/// return and a line feed, a carriage return alone, or a paragraph separator; 0 where there is none.
std::size_t paragraphBreakAt(std::string_view text, std::size_t at)
{
    if (text[at] == '\n')
        return 1;
    if (text[at] == '\r')
        return text.substr(at).starts_with("\r\n") ? 2 : 1;
    return text[at] == '\xe2' && text.substr(at).starts_with("\u2029") ? 3 : 0;
}

/// The same for a break of a paragraph or of a line: a line separator breaks a line within its paragraph.
std::size_t lineBreakAt(std::string_view text, std::size_t at)
{
    const std::size_t length = paragraphBreakAt(text, at);
    return length > 0 || text[at] != '\xe2' || !text.substr(at).starts_with("\u2028") ? length : 3;
}

/// Where the paragraph of the text that holds `from` ends: at the break after it, or at the text's end.
std::size_t endOfParagraph(std::string_view text, std::size_t from)
{
    std::size_t at = from;
    while (at < text.size() && paragraphBreakAt(text, at) == 0)
        ++at;
    return at;
}

/// How many bytes, in whole characters, make a label no wider than the room, and what the search knows exactly of the
/// widths of starts. `firstParagraph` is where the text's first paragraph ends; from `tooHighFrom` bytes on, a label is
/// refused as too high.
std::pair<std::size_t, platform::ExactStartWidths> fittingLength(const TextInfo& style, std::string_view text,
                                                                 std::size_t firstParagraph, float room,
                                                                 std::size_t tooHighFrom)
{
    // A label lays each paragraph of its text out by itself, and is as wide as the widest, so a line that holds whole
    // paragraphs that fit ends where it would in the paragraph after them alone: that is where it is looked for. A
    // search of the whole text would lay out its starts, paragraphs before the edge and all, and its guesses would
    // stop short of the edge where the paragraphs together change script often enough, so that it would measure
    // start after start, each as long to lay out as the busy paragraph at the edge.
    for (std::size_t from = 0, end = firstParagraph;; end = endOfParagraph(text, from)) {
        const std::string_view paragraph = text.substr(from, end - from);
        StartFitter fitter(
            paragraph, style.family, style.size, room,
            [&](std::size_t length, const platform::ExactStartWidths* exact) {
                return measureLabel(paragraph.substr(0, length), style.family, style.size, exact).width;
            },
            [&](float width) { return width <= room; });
        const std::size_t length = fitter.longestFittingStart(StartFitter::Search::OverEveryStart,
                                                              tooHighFrom > from ? tooHighFrom - from : 0);
        // What the search knows exactly is of starts of the paragraph, which are starts of the text only in the first.
        platform::ExactStartWidths exact = from == 0 ? fitter.takeExactWidths() : platform::ExactStartWidths();
        if (length < paragraph.size() || end == text.size())
            return {from + length, std::move(exact)};
        from = end + paragraphBreakAt(text, end);
        if (from >= tooHighFrom || from == text.size())
            return {from, std::move(exact)};
    }
}

/// The shortest start of a text at the top of a rich text that holds so many breaks of line that its label would be
/// higher than `side` pixels, or none.
std::size_t tooHighStart(const TextInfo& style, std::string_view text, double side)
{
    if (text.size() > rich_text_limits::kLongestLookedThroughForHeight)
        return std::string_view::npos;
    const std::optional<CCSize> line = platform::unboundedSize(
        " ", {style.family, static_cast<float>(saturate<int>(style.size * contentScaleFactor()))});
    if (!line || !(line->height > 0))
        return std::string_view::npos;
    // Each break of a paragraph or a line ends a line of the label's height: a line feed, a carriage return alone, or a
    // paragraph or line separator. Two pixels spare what the lines' heights round to as they add up.
    const double breaks = std::floor((side + 2) / line->height) + 1;
    double seen = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = lineBreakAt(text, at);
        if (length > 0 && ++seen >= breaks)
            return at + length;
        at += std::max<std::size_t>(length, 1);
    }
    return std::string_view::npos;
}

} // namespace

KVRichText* KVRichText::createWithString(const std::string& markup, const std::string& fontName, const ccColor3B& color,
                                         float fontSize, int maxWidth)
{
    return makeAutoreleased<KVRichText>(parseMarkup({markup, fontName, fontSize, color}), static_cast<float>(maxWidth));
}

KVRichText::KVRichText(std::vector<TextInfo> segments, float maxWidth)
    : m_segments(std::move(segments))
    , m_maxWidth(maxWidth)
{
}

void KVRichText::onEnter()
{
    CCNode::onEnter();
    if (getParent() && !std::exchange(m_laidOut, true))
        layOut();
}

void KVRichText::layOut()
{
    if (m_maxWidth <= 0)
        m_maxWidth = getParent()->getContentSize().width;
    for (const TextInfo& segment : m_segments)
        placeSegment(segment);
    setContentSize({m_wrapped ? m_maxWidth : m_pen.x, 0 - m_pen.y});
}

void KVRichText::placeSegment(const TextInfo& segment)
{
    const float lineHeight = measureLabel(" ", segment.family, segment.size).height;
    std::string_view rest = segment.text;
    // Looked for again only once the rest is past it, or a text of one long paragraph would be looked through for each
    // of its lines.
    std::size_t paragraphEnd = endOfParagraph(segment.text, 0);
    while (!m_budget.isSpent()) {
        const std::size_t at = segment.text.size() - rest.size();
        if (paragraphEnd < at)
            paragraphEnd = endOfParagraph(segment.text, at);
        // The first label decides how high the first line is, and may reach no lower than a label's picture may.
        const std::size_t tooHighFrom =
            m_pen.y == 0 ? tooHighStart(segment, rest, m_budget.largestSide()) : std::string_view::npos;
        auto [length, exact] = fittingLength(segment, rest, paragraphEnd - at, m_maxWidth - m_pen.x, tooHighFrom);
        // A character that is too wide for a whole line would otherwise wait for ever.
        if (length == 0 && m_pen.x == 0)
            length = nextCharacter(rest, 0);
        const std::optional<float> height = placeLabel(segment, rest.substr(0, length), exact);
        rest.remove_prefix(length);
        if (!height || rest.empty())
            return;
        m_pen = {0, m_pen.y - std::max(*height, lineHeight)};
        m_wrapped = true;
    }
}

/// Answers the label's height, or nothing where the text may have no more labels.
std::optional<float> KVRichText::placeLabel(const TextInfo& style, std::string_view text,
                                            const platform::ExactStartWidths& exact)
{
    std::optional<CCSize> expected = takenSize(style, text, &exact);
    // A label that would pass the bounds shows those of its lines that stay within them, as a RichText shows its lines
    // whole, and no more of the text is shown.
    const bool isCut = !expected;
    if (isCut) {
        text = text.substr(0, takenLines(style, text));
        if (!text.empty())
            expected = takenSize(style, text);
    }
    if (!expected || !m_budget.spend(*expected, farCorner(*expected), style.family, text)) {
        m_budget.stop();
        return std::nullopt;
    }
    CCLabelTTF* label = CCLabelTTF::create(std::string(text), style.family, style.size);
    const CCSize size = label->getContentSize();
    // The first label to show anything decides how high the first line is.
    if (m_pen.y == 0)
        m_pen.y = -size.height;
    label->setColor(style.color);
    label->setAnchorPoint(CCPointZero);
    label->setPosition(m_pen);
    addChild(label);
    m_pen.x += size.width;
    if (isCut) {
        m_budget.stop();
        return std::nullopt;
    }
    return size.height;
}

CCPoint KVRichText::farCorner(const CCSize& label) const
{
    return {m_pen.x + label.width, m_pen.y == 0 ? label.height : -m_pen.y};
}

std::optional<CCSize> KVRichText::takenSize(const TextInfo& style, std::string_view text,
                                            const platform::ExactStartWidths* exact)
{
    // Its runs are counted before it is laid out, which takes time for each.
    if (!m_budget.takes(CCSizeZero, farCorner(CCSizeZero), style.family, text))
        return std::nullopt;
    const CCSize size = measureLabel(text, style.family, style.size, exact);
    return m_budget.takes(size, farCorner(size), style.family, text) ? std::optional(size) : std::nullopt;
}

std::size_t KVRichText::takenLines(const TextInfo& style, std::string_view text)
{
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = lineBreakAt(text, at);
        if (length > 0 && at > 0)
            ends.push_back(at);
        at += std::max<std::size_t>(length, 1);
    }
    // A label of more lines takes more of each bound. Its runs are counted without laying it out: the longest start
    // within them is laid out first, which is all where the runs are what the text passes. Otherwise the longest
    // start that the budget takes lies before it, and is found by halving.
    const auto withinRuns = std::ranges::partition_point(ends, [&](std::size_t end) {
        return m_budget.takes(CCSizeZero, farCorner(CCSizeZero), style.family, text.substr(0, end));
    });
    if (withinRuns == ends.begin())
        return 0;
    const auto isTaken = [&](std::size_t end) { return takenSize(style, text.substr(0, end)).has_value(); };
    if (isTaken(*std::prev(withinRuns)))
        return *std::prev(withinRuns);
    const auto past = std::partition_point(ends.begin(), std::prev(withinRuns), isTaken);
    return past == ends.begin() ? 0 : *std::prev(past);
}

} // namespace curtain
