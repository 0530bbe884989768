#pragma once

#include "gfx/font_definition.h"
#include "scene/sprites/sprite_batch_node.h"

namespace curtain {

class CCBMFontConfiguration;
struct LetterLayout;

/// The width of a label that does not wrap.
inline constexpr int kCCLabelAutomaticWidth = -1;

/// Shows a text in a bitmap font. Each letter is a child sprite, tagged with its index in the wrapped UTF-16 text.
/// Letters are reused from one text to the next, and those left over are hidden.
class CCLabelBMFont : public CCSpriteBatchNode, public CCLabelProtocol {
public:
    /// Without a font. It takes no text until it has been given one.
    static CCLabelBMFont* create();
    /// Null when the font or its picture cannot be read. The image offset is where the font lies in that picture.
    static CCLabelBMFont* create(const std::string& text, const std::string& fntFile,
                                 float width = kCCLabelAutomaticWidth, CCTextAlignment alignment = kCCTextAlignmentLeft,
                                 const CCPoint& imageOffset = CCPointZero);

    /// Labels keep the fonts that they use.
    static void purgeCachedData();

    bool init() override;
    /// An empty file name stands for no font.
    bool initWithString(const std::string& text, const std::string& fntFile, float width = kCCLabelAutomaticWidth,
                        CCTextAlignment alignment = kCCTextAlignmentLeft, const CCPoint& imageOffset = CCPointZero);

    /// A text that is not legal UTF-8 shows as empty.
    void setString(const std::string& text) override { setString(text, true); }
    /// Without `updateLabel` the text is only shown, neither wrapped nor aligned, until the next update.
    virtual void setString(const std::string& text, bool updateLabel);
    virtual void setCString(const std::string& text) { setString(text, true); }
    const std::string& getString() const override { return m_text; }

    /// Lays the text out afresh: wrapped, then aligned.
    virtual void updateLabel();
    virtual void setAlignment(CCTextAlignment alignment);
    /// As measured after the label's own scale. Zero or less does not wrap.
    virtual void setWidth(float width);
    virtual void setLineBreakWithoutSpace(bool breakAnywhere);

    /// Keeps the lines as they are broken. A font that cannot be read changes nothing.
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return m_fntFile; }

    using CCNode::setScale;
    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setAnchorPoint(const CCPoint& anchor) override;

private:
    LetterLayout layOut(std::u16string text) const;
    void show(const LetterLayout& layout);
    Ref<CCSprite> addLetter(int index);

    Ref<CCBMFontConfiguration> m_configuration;
    std::string m_fntFile;
    std::string m_text;
    std::u16string m_shownText;
    float m_width = kCCLabelAutomaticWidth;
    CCTextAlignment m_alignment = kCCTextAlignmentCenter;
    bool m_lineBreakWithoutSpace = false;
    CCPoint m_imageOffset;
};

} // namespace curtain
