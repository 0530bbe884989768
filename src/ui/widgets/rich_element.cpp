#include "ui/widgets/rich_element.h"

#include "gfx/render_stats.h"
#include "platform/text_rasterizer.h"
#include "scene/labels/label_ttf.h"
#include "ui/text/text_parts.h"

namespace curtain::ui {

bool RichElement::init(int tag, const ccColor3B& color, std::uint8_t opacity)
{
    m_tag = tag;
    m_color = color;
    m_opacity = opacity;
    return true;
}

void RichElement::dress(CCNode& node) const
{
    node.setTag(m_tag);
    node.setColor(m_color);
    node.setOpacity(m_opacity);
}

RichElementText* RichElementText::create(int tag, const ccColor3B& color, std::uint8_t opacity, const std::string& text,
                                         const std::string& fontName, float fontSize)
{
    return createWith(&RichElementText::init, tag, color, opacity, text, fontName, fontSize);
}

bool RichElementText::init(int tag, const ccColor3B& color, std::uint8_t opacity, const std::string& text,
                           const std::string& fontName, float fontSize)
{
    m_text = text;
    m_fontName = fontName;
    m_fontSize = fontSize;
    return RichElement::init(tag, color, opacity);
}

CCNode* RichElementText::makeLabel(std::string_view piece) const
{
    return CCLabelTTF::create(std::string(piece), m_fontName, m_fontSize, CCSizeZero, kCCTextAlignmentLeft);
}

float RichElementText::widthOf(std::string_view piece, const platform::ExactStartWidths* exact) const
{
    const float scale = contentScaleFactor();
    const platform::Font font{m_fontName, std::trunc(m_fontSize * scale)};
    return platform::unboundedSize(piece, font, exact).value_or(CCSizeZero).width / scale;
}

CCSize RichElementText::sizeOf(std::string_view piece, const platform::ExactStartWidths* exact) const
{
    return measureLabel(piece, m_fontName, m_fontSize, exact);
}

RichElementImage* RichElementImage::create(int tag, const ccColor3B& color, std::uint8_t opacity,
                                           const std::string& file)
{
    return createWith(&RichElementImage::init, tag, color, opacity, file);
}

bool RichElementImage::init(int tag, const ccColor3B& color, std::uint8_t opacity, const std::string& file)
{
    m_file = file;
    return RichElement::init(tag, color, opacity);
}

CCNode* RichElementImage::makeNode() const
{
    return m_file.empty() ? nullptr : CCSprite::create(m_file);
}

RichElementCustomNode* RichElementCustomNode::create(int tag, const ccColor3B& color, std::uint8_t opacity,
                                                     CCNode* node)
{
    return createWith(&RichElementCustomNode::init, tag, color, opacity, node);
}

bool RichElementCustomNode::init(int tag, const ccColor3B& color, std::uint8_t opacity, CCNode* node)
{
    m_node = node;
    return RichElement::init(tag, color, opacity);
}

} // namespace curtain::ui
