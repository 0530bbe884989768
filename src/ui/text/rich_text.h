#pragma once

#include "stage/node.h"
#include "ui/text/text_budget.h"
#include "ui/text/text_markup.h"

namespace curtain {

namespace platform {
class ExactStartWidths;
}

/// Shows a marked-up text as system-font labels, which wrap between any two characters. It is laid out when it first
/// enters the stage, and hangs down from the node's origin.
class KVRichText : public CCNode {
public:
    /// With a maximum width of 0 or less, the lines are as wide as the parent.
    static KVRichText* createWithString(const std::string& markup, const std::string& fontName, const ccColor3B& color,
                                        float fontSize, int maxWidth = 0);

    KVRichText(std::vector<TextInfo> segments, float maxWidth);

    void onEnter() override;

private:
    void layOut();
    void placeSegment(const TextInfo& segment);
    std::optional<float> placeLabel(const TextInfo& style, std::string_view text,
                                    const platform::ExactStartWidths& exact);
    /// Where a label of that size placed at the pen would reach, right and down.
    CCPoint farCorner(const CCSize& label) const;
    /// The size of a label of the text at the pen, where the budget takes it.
    std::optional<CCSize> takenSize(const TextInfo& style, std::string_view text,
                                    const platform::ExactStartWidths* exact = nullptr);
    /// How many bytes of the text the longest start of it that ends before a break of line takes, of which the budget
    /// takes a label, or 0.
    std::size_t takenLines(const TextInfo& style, std::string_view text);

    std::vector<TextInfo> m_segments;
    float m_maxWidth;
    /// The bottom left corner of the next label.
    CCPoint m_pen;
    bool m_wrapped = false;
    bool m_laidOut = false;
    TextBudget m_budget;
};

} // namespace curtain
