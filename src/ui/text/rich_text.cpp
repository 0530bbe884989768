#include "ui/text/rich_text.h"

#include "base/saturate.h"
#include "base/utf8.h"
#include "gfx/render_stats.h"
#include "platform/text_limits.h"
#include "platform/text_rasterizer.h"
#include "scene/labels/label_ttf.h"
#include "ui/text/start_fitter.h"
#include "ui/text/text_parts.h"

#include <algorithm>
#include <cmath>

namespace curtain {

namespace {

/// How many bytes, in whole characters, make a label no wider than the room, and what the search knows exactly of the
/// widths of starts. From `tooHighFrom` bytes on, a label is refused as too high.
std::pair<std::size_t, platform::ExactStartWidths> fittingLength(const TextInfo& style, std::string_view text,
                                                                 float room,
                                                                 std::size_t tooHighFrom = std::string_view::npos)
{
    StartFitter fitter(
        text, style.family, style.size, room,
        [&](std::size_t length, const platform::ExactStartWidths* exact) {
            return measureLabel(text.substr(0, length), style.family, style.size, exact).width;
        },
        [&](float width) { return width <= room; });
    const std::size_t length = fitter.longestFittingStart(StartFitter::Search::OverEveryStart, tooHighFrom);
    return {length, fitter.takeExactWidths()};
}

/// The shortest start of a text at the top of a rich text that holds so many breaks of line that its label would be
/// higher than `side` pixels, or none.
std::size_t tooHighStart(const TextInfo& style, std::string_view text, double side)
{
    if (text.size() > platform::text_limits::kLongestLookedThroughForHeight)
        return std::string_view::npos;
    const std::optional<CCSize> line = platform::unboundedSize(
        " ", {style.family, static_cast<float>(saturate<int>(style.size * contentScaleFactor()))});
    if (!line || !(line->height > 0))
        return std::string_view::npos;
    // Each break of a paragraph or a line ends a line of the label's height: a line feed, a carriage return alone, or a
    // paragraph or line separator. Two pixels spare what the lines' heights round to as they add up.
    const double breaks = std::floor((side + 2) / line->height) + 1;
    constexpr std::string_view kParagraphSeparator = "\u2029";
    constexpr std::string_view kLineSeparator = "\u2028";
    double seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool isSeparator =
            text.substr(at).starts_with(kParagraphSeparator) || text.substr(at).starts_with(kLineSeparator);
        const bool isBreak =
            text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')) || isSeparator;
        if (isBreak && ++seen >= breaks)
            return at + (isSeparator ? kLineSeparator.size() : 1);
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
    while (!m_budget.isSpent()) {
        // The first label decides how high the first line is, and may reach no lower than a label's picture may.
        const std::size_t tooHighFrom =
            m_pen.y == 0 ? tooHighStart(segment, rest, m_budget.largestSide()) : std::string_view::npos;
        auto [length, exact] = fittingLength(segment, rest, m_maxWidth - m_pen.x, tooHighFrom);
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
    const CCSize expected = measureLabel(text, style.family, style.size, &exact);
    if (!m_budget.spend(expected, {m_pen.x + expected.width, m_pen.y == 0 ? expected.height : -m_pen.y}, style.family,
                        text))
        return std::nullopt;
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
    return size.height;
}

} // namespace curtain
