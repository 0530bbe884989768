#include "ui/widgets/rich_text.h"

#include "base/scoped_flag.h"
#include "base/utf8.h"
#include "ui/text/start_fitter.h"
#include "ui/text/text_budget.h"

#include <unordered_set>

namespace curtain::ui {

namespace {

/// Deals the elements out into lines, and places their nodes.
class Typesetter {
public:
    Typesetter(CCNode& parent, std::optional<float> lineWidth)
        : m_parent(parent)
        , m_lineWidth(lineWidth)
    {
    }

    void add(const RichElement& element)
    {
        const auto* run = dynamic_cast<const RichElementText*>(&element);
        if (m_budget.isSpent())
            return;
        if (run && m_lineWidth)
            addWrapped(*run);
        else if (run)
            putText(*run, run->text(), run->widthOf(run->text()));
        else if (CCNode* node = element.makeNode(); node && mayUse(*node))
            addWhole(element, *node);
    }

    /// Makes the nodes the parent's only children, and answers the size that they take.
    CCSize finish(float verticalSpace)
    {
        CCSize size(0, -verticalSpace);
        for (const Line& line : m_lines)
            size = {std::max(size.width, line.size.width), size.height + verticalSpace + line.size.height};

        for (CCNode* child : ChildList::Nodes(m_parent.children())) {
            if (!m_used.contains(child))
                m_parent.removeChild(child, true);
        }
        float top = size.height;
        for (const Line& line : m_lines) {
            for (const auto& [node, left] : line.pieces) {
                node->setPosition(node->getPosition() + CCPoint(left, top - line.size.height)
                                  - node->boundingBox().origin);
                m_parent.addChild(node);
            }
            top -= line.size.height + verticalSpace;
        }
        return size;
    }

private:
    struct Line {
        std::vector<std::pair<Ref<CCNode>, float>> pieces;
        CCSize size;
    };

    bool mayUse(const CCNode& node) const
    {
        return !m_used.contains(&node) && (m_parent.hasChild(&node) || m_parent.canAddChild(&node));
    }

    bool fits(float width) const { return !m_lineWidth || m_lines.back().size.width + width <= *m_lineWidth; }
    bool atLineStart() const { return m_lines.back().pieces.empty(); }

    void newLine()
    {
        m_heightAbove += m_lines.back().size.height;
        m_lines.emplace_back();
    }

    /// A label is made only where the text has room for it.
    bool putText(const RichElementText& run, std::string_view piece, float width,
                 const platform::ExactStartWidths* exact = nullptr)
    {
        const CCSize size = run.sizeOf(piece, exact);
        const Line& line = m_lines.back();
        const CCPoint farCorner(line.size.width + size.width, m_heightAbove + std::max(line.size.height, size.height));
        if (!m_budget.spend(size, farCorner, run.fontName(), piece))
            return false;
        put(run, run.makeLabel(piece), width);
        return true;
    }

    void put(const RichElement& element, CCNode* node, float width)
    {
        if (!node)
            return;
        element.dress(*node);
        m_used.insert(node);
        Line& line = m_lines.back();
        line.pieces.emplace_back(node, line.size.width);
        line.size = {line.size.width + width, std::max(line.size.height, node->boundingBox().size.height)};
    }

    void addWhole(const RichElement& element, CCNode& node)
    {
        const float width = node.boundingBox().size.width;
        if (!fits(width) && !atLineStart())
            newLine();
        put(element, &node, width);
    }

    void addWrapped(const RichElementText& run)
    {
        for (std::string_view rest = run.text(); !rest.empty();) {
            auto [piece, exact] = fittingStart(run, rest.substr(0, rest.find('\n')));
            // Even the narrowest line takes one character, and an empty line is as high as a space.
            if (piece.empty() && atLineStart() && rest.front() != '\n')
                piece = utf8Prefix(rest, 1);
            if ((!piece.empty() || atLineStart())
                && !putText(run, piece.empty() ? " " : piece, run.widthOf(piece, &exact), &exact))
                return;

            rest.remove_prefix(piece.size());
            if (!rest.empty())
                newLine();
            if (rest.starts_with('\n'))
                rest.remove_prefix(1);
        }
    }

    /// With what the search knows exactly of the widths of starts.
    std::pair<std::string_view, platform::ExactStartWidths> fittingStart(const RichElementText& run,
                                                                         std::string_view text) const
    {
        const float room = m_lineWidth ? *m_lineWidth - m_lines.back().size.width : 0;
        StartFitter fitter(
            text, run.fontName(), run.fontSize(), room,
            [&](std::size_t length, const platform::ExactStartWidths* exact) {
                return run.widthOf(text.substr(0, length), exact);
            },
            [&](float width) { return fits(width); });
        const std::size_t length = fitter.longestFittingStart(StartFitter::Search::FromTheLastFit);
        return {text.substr(0, length), fitter.takeExactWidths()};
    }

    CCNode& m_parent;
    std::optional<float> m_lineWidth;
    std::vector<Line> m_lines{1};
    /// Of the lines before the last, without the space between them.
    float m_heightAbove = 0;
    std::unordered_set<const CCNode*> m_used;
    TextBudget m_budget;
};

} // namespace

RichText::RichText()
    : m_lines(addPart<CCNode>())
{
    m_lines->setCascadeColorEnabled(true);
    m_lines->setCascadeOpacityEnabled(true);
    setNaturalSize(CCSizeZero);
}

Ref<Widget> RichText::duplicate() const
{
    const auto copy = makeRef<RichText>();
    copy->m_elements = m_elements;
    copy->setVerticalSpace(m_verticalSpace);
    return copy;
}

void RichText::insertElement(RichElement* element, int index)
{
    if (!element || static_cast<std::size_t>(index) > m_elements.size())
        return;
    m_elements.emplace(m_elements.begin() + index, element);
    requestFormat();
}

void RichText::removeElement(RichElement* element)
{
    removeElementAt(std::ranges::find(m_elements, element, &Ref<RichElement>::get) - m_elements.begin());
}

void RichText::removeElementAt(std::size_t index)
{
    if (index >= m_elements.size())
        return;
    m_elements.erase(m_elements.begin() + index);
    requestFormat();
}

void RichText::setVerticalSpace(float space)
{
    m_verticalSpace = space;
    requestFormat();
}

void RichText::requestFormat()
{
    m_formatPending = true;
    requestParentLayout();
}

std::optional<float> RichText::lineWidth() const
{
    return hasCustomSize() && getCustomSize().width > 0 ? std::optional(getCustomSize().width) : std::nullopt;
}

void RichText::formatText()
{
    // The listeners of a custom node run as it is added or removed.
    if (m_formatting || (!m_formatPending && lineWidth() == m_formattedWidth))
        return;
    const Ref<RichText> self = this;
    const ScopedFlag formatting(m_formatting);
    m_formatPending = false;
    m_formattedWidth = lineWidth();

    Typesetter typesetter(*m_lines, m_formattedWidth);
    for (const RichElement* element : m_elements)
        typesetter.add(*element);
    m_lines->setContentSize(typesetter.finish(m_verticalSpace));
    tintParts();
    setNaturalSize(m_lines->getContentSize());
}

void RichText::arrangeParts()
{
    m_lines->setAnchorPoint(m_anchorPoint);
    const CCPoint lowerLeft(0, getSize().height - m_lines->getContentSize().height);
    m_lines->setPosition(lowerLeft + m_lines->getAnchorPointInPoints());
}

void RichText::visit()
{
    if (isEnabled())
        formatText();
    Widget::visit();
}

} // namespace curtain::ui
