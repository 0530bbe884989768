#pragma once

#include "ui/widgets/rich_element.h"
#include "ui/widgets/widget.h"

namespace curtain::ui {

/// Runs of text, pictures and nodes, one after another. While it ignores its custom size they make one line; otherwise
/// they fill lines of that width from the top, breaking at any character and at line feeds.
/// A null element and an index out of range change nothing.
class RichText : public Widget {
public:
    static RichText* create() { return makeAutoreleased<RichText>(); }

    RichText();

    std::string getDescription() const override { return "RichText"; }
    CCNode* getVirtualRenderer() override { return m_lines; }

    void insertElement(RichElement* element, int index);
    void pushBackElement(RichElement* element) { insertElement(element, static_cast<int>(m_elements.size())); }
    void removeElement(int index) { removeElementAt(static_cast<std::size_t>(index)); }
    void removeElement(RichElement* element);

    /// Between one line and the next.
    void setVerticalSpace(float space);

    /// Makes the lines now if anything has changed, rather than before the text next draws.
    void formatText();
    void settleSize() override { formatText(); }
    void visit() override;

protected:
    Ref<Widget> duplicate() const override;
    void arrangeParts() override;

private:
    std::optional<float> lineWidth() const;
    void removeElementAt(std::size_t index);
    void requestFormat();

    std::vector<Ref<RichElement>> m_elements;
    Ref<CCNode> m_lines;
    float m_verticalSpace = 0;
    bool m_formatPending = false;
    bool m_formatting = false;
    std::optional<float> m_formattedWidth;
};

} // namespace curtain::ui
