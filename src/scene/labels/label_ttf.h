#pragma once

#include "gfx/font_definition.h"
#include "scene/sprites/sprite.h"

namespace curtain {

/// A sprite that shows a text in a system font. Every change to the picture renders a new texture.
class CCLabelTTF : public CCSprite, public CCLabelProtocol {
public:
    static CCLabelTTF* create();
    /// A side of zero in the dimensions fits the text.
    static CCLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                              const CCSize& dimensions = CCSizeZero, CCTextAlignment alignment = kCCTextAlignmentCenter,
                              CCVerticalTextAlignment verticalAlignment = kCCVerticalTextAlignmentTop);

    bool init() override;
    /// Unlike `create`, this aligns left unless told otherwise.
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const CCSize& dimensions = CCSizeZero, CCTextAlignment alignment = kCCTextAlignmentLeft,
                        CCVerticalTextAlignment verticalAlignment = kCCVerticalTextAlignmentTop);
    bool initWithStringAndTextDefinition(const std::string& text, const ccFontDefinition& definition);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_text; }

    void setFontName(const std::string& name);
    const std::string& getFontName() const { return m_style.m_fontName; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const CCSize& dimensions);
    const CCSize& getDimensions() const { return m_style.m_dimensions; }
    void setHorizontalAlignment(CCTextAlignment alignment);
    CCTextAlignment getHorizontalAlignment() const { return m_style.m_alignment; }
    void setVerticalAlignment(CCVerticalTextAlignment alignment);
    CCVerticalTextAlignment getVerticalAlignment() const { return m_style.m_vertAlignment; }

    // Without `update`, the change shows when the text is next rendered.
    void enableShadow(const CCSize& offset, float opacity, float blur, bool update = true);
    void disableShadow(bool update = true);
    void enableStroke(const ccColor3B& color, float size, bool update = true);
    void disableStroke(bool update = true);
    void setFontFillColor(const ccColor3B& color, bool update = true);

    /// Null changes nothing. A definition without a shadow or stroke leaves the label's own in place.
    void setTextDefinition(const ccFontDefinition* definition);
    /// In points.
    ccFontDefinition getTextDefinition() const { return buildTextDefinition(1); }

private:
    template <class Value>
    void change(Value& field, const Value& value, bool update);
    bool initWithText(std::string text);
    void applyTextDefinition(const ccFontDefinition& definition);
    ccFontDefinition buildTextDefinition(float scale) const;
    void rebuildTexture();

    std::string m_text;
    /// In points. The font size is kept apart, because a definition holds only whole numbers.
    ccFontDefinition m_style;
    float m_fontSize = 0;
};

} // namespace curtain
