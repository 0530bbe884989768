/*
 * Turns a text and its style into a texture that the sprite then shows. Most setters go through
 * change, which stores a value and rebuilds the texture only when the value differs and the caller
 * wants it. Sizes are kept in points and scaled at the moment of rendering. Initialisation fills
 * in the style first and sets the text last, so that the first rendering already has the whole
 * style.
 */
#include "scene/labels/label_ttf.h"

#include "gfx/render_stats.h"
#include "gfx/texture.h"

namespace curtain {

CCLabelTTF* CCLabelTTF::create()
{
    return createWith(&CCLabelTTF::init);
}

CCLabelTTF* CCLabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                               const CCSize& dimensions, CCTextAlignment alignment,
                               CCVerticalTextAlignment verticalAlignment)
{
    return createWith(&CCLabelTTF::initWithString, text, fontName, fontSize, dimensions, alignment, verticalAlignment);
}

bool CCLabelTTF::init()
{
    return initWithString("", "Helvetica", 12);
}

bool CCLabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                const CCSize& dimensions, CCTextAlignment alignment,
                                CCVerticalTextAlignment verticalAlignment)
{
    m_style.m_fontName = fontName;
    m_style.m_dimensions = dimensions;
    m_style.m_alignment = alignment;
    m_style.m_vertAlignment = verticalAlignment;
    m_fontSize = fontSize;
    return initWithText(text);
}

bool CCLabelTTF::initWithStringAndTextDefinition(const std::string& text, const ccFontDefinition& definition)
{
    applyTextDefinition(definition);
    return initWithText(text);
}

// Takes the text by value: a caller may pass this label's own string, which is cleared before it
// is set again.
bool CCLabelTTF::initWithText(std::string text)
{
    if (!CCSprite::init())
        return false;
    // The sprite shows nothing now, whatever text an earlier initialisation gave it.
    m_text.clear();
    // An empty text equals the cleared one, so nothing is rendered for it.
    setString(text);
    return true;
}

// An equal value ends the call whatever update says. Where a braced list is passed, Value is
// deduced from the field alone.
template <class Value>
void CCLabelTTF::change(Value& field, const Value& value, bool update)
{
    if (field == value)
        return;
    field = value;
    if (update)
        rebuildTexture();
}

void CCLabelTTF::setString(const std::string& text)
{
    change(m_text, text, true);
}

void CCLabelTTF::setFontName(const std::string& name)
{
    // Without a text there is no picture to renew; the stored name is used once a text arrives.
    change(m_style.m_fontName, name, !m_text.empty());
}

void CCLabelTTF::setFontSize(float size)
{
    change(m_fontSize, size, !m_text.empty());
}

void CCLabelTTF::setDimensions(const CCSize& dimensions)
{
    change(m_style.m_dimensions, dimensions, !m_text.empty());
}

void CCLabelTTF::setHorizontalAlignment(CCTextAlignment alignment)
{
    change(m_style.m_alignment, alignment, !m_text.empty());
}

void CCLabelTTF::setVerticalAlignment(CCVerticalTextAlignment alignment)
{
    change(m_style.m_vertAlignment, alignment, !m_text.empty());
}

void CCLabelTTF::enableShadow(const CCSize& offset, float opacity, float blur, bool update)
{
    change(m_style.m_shadow, {.enabled = true, .offset = offset, .blur = blur, .opacity = opacity}, update);
}

void CCLabelTTF::disableShadow(bool update)
{
    change(m_style.m_shadow, {}, update);
}

void CCLabelTTF::enableStroke(const ccColor3B& color, float size, bool update)
{
    change(m_style.m_stroke, {.enabled = true, .color = color, .size = size}, update);
}

void CCLabelTTF::disableStroke(bool update)
{
    change(m_style.m_stroke, {}, update);
}

void CCLabelTTF::setFontFillColor(const ccColor3B& color, bool update)
{
    change(m_style.m_fontFillColor, color, update);
}

void CCLabelTTF::setTextDefinition(const ccFontDefinition* definition)
{
    if (!definition)
        return;
    applyTextDefinition(*definition);
    rebuildTexture();
}

void CCLabelTTF::applyTextDefinition(const ccFontDefinition& definition)
{
    // The old style is kept aside because the whole style is overwritten before the shadow and
    // stroke are looked at.
    const ccFontDefinition previous = std::exchange(m_style, definition);
    m_fontSize = static_cast<float>(definition.m_fontSize);
    if (!definition.m_shadow.enabled)
        m_style.m_shadow = previous.m_shadow;
    if (!definition.m_stroke.enabled)
        m_style.m_stroke = previous.m_stroke;
}

ccFontDefinition CCLabelTTF::buildTextDefinition(float scale) const
{
    ccFontDefinition definition = m_style;
    // Scaling the fractional size before it becomes whole keeps detail: 12.5 points at a scale of
    // 2 give 25, where 12 would give 24.
    definition.m_fontSize = saturate(m_fontSize * scale);
    definition.m_dimensions = m_style.m_dimensions * scale;
    definition.m_shadow.offset = m_style.m_shadow.offset * scale;
    definition.m_stroke.size *= scale;
    return definition;
}

void CCLabelTTF::rebuildTexture()
{
    // A text that cannot be rendered leaves the texture empty, and so shows as nothing.
    const auto texture = makeRef<CCTexture2D>();
    texture->initWithString(m_text, buildTextDefinition(contentScaleFactor()));
    // The rectangle must follow the new texture, since its size can change with the text.
    setTexture(texture);
    setTextureRect({CCPointZero, texture->getContentSize()});
}

} // namespace curtain
