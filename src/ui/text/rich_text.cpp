#include "ui/text/rich_text.h"

#include "base/utf8.h"
#include "scene/labels/label_ttf.h"
#include "ui/text/text_parts.h"

#include <algorithm>

namespace curtain {

namespace {

/// How many bytes, in whole characters, make a label no wider than the room.
std::size_t fittingLength(const TextInfo& style, std::string_view text, float room)
{
    StartFitter fitter(text, style.family, style.size, room, [&](std::size_t length) {
        return measureLabel(text.substr(0, length), style.family, style.size).width <= room;
    });
    const auto fits = [&](std::size_t length) { return fitter.fits(length); };
    // Doubling finds a length that is too much without ever measuring all of a long text.
    std::vector<std::size_t> lengths{0};
    do {
        for (std::size_t more = lengths.size(); more > 0 && lengths.back() < text.size(); --more)
            lengths.push_back(nextCharacter(text, lengths.back()));
    } while (lengths.back() < text.size() && fits(lengths.back()));
    return fitter.confirmed(*std::prev(std::partition_point(lengths.begin() + 1, lengths.end(), fits)));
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
        std::size_t length = fittingLength(segment, rest, m_maxWidth - m_pen.x);
        // A character that is too wide for a whole line would otherwise wait for ever.
        if (length == 0 && m_pen.x == 0)
            length = nextCharacter(rest, 0);
        const std::optional<float> height = placeLabel(segment, rest.substr(0, length));
        rest.remove_prefix(length);
        if (!height || rest.empty())
            return;
        m_pen = {0, m_pen.y - std::max(*height, lineHeight)};
        m_wrapped = true;
    }
}

/// Answers the label's height, or nothing where the text may have no more labels.
std::optional<float> KVRichText::placeLabel(const TextInfo& style, std::string_view text)
{
    const CCSize expected = measureLabel(text, style.family, style.size);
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
