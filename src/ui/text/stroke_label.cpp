#include "ui/text/stroke_label.h"

#include "base/autorelease_pool.h"
#include "gfx/render_stats.h"
#include "gfx/text_bitmap.h"
#include "scene/drawing/render_texture.h"
#include "scene/labels/label_ttf.h"

namespace curtain {

namespace {

constexpr int kDegreesBetweenStamps = 15;

} // namespace

CCRenderTexture* makeOutlineCanvas(const CCSize& size)
{
    // A stroke may come from anyone, and its canvas is as large as twice its width.
    const int width = saturate(size.width);
    const int height = saturate(size.height);
    const float scale = contentScaleFactor();
    if (!isTextPictureAllowed(CCSize(std::trunc(width * scale), std::trunc(height * scale))))
        return nullptr;
    return CCRenderTexture::create(width, height);
}

CStrokeLabel* CStrokeLabel::create(const std::string& text, const std::string& fontName, const ccColor3B& color,
                                   float fontSize)
{
    auto* label = makeAutoreleased<CStrokeLabel>(text, fontName, fontSize);
    label->setColor(color);
    label->addChild(label->m_label);
    return label;
}

CStrokeLabel::CStrokeLabel(const std::string& text, const std::string& fontName, float fontSize)
    : m_label(CCLabelTTF::create(text, fontName, fontSize, CCSizeZero, kCCTextAlignmentLeft))
{
}

void CStrokeLabel::setString(const std::string& text)
{
    m_label->setString(text);
    rebuild();
}

void CStrokeLabel::setFont(const std::string& fontName, float fontSize)
{
    m_label->setFontName(fontName);
    m_label->setFontSize(fontSize);
    rebuild();
}

void CStrokeLabel::setDimensions(const CCSize& dimensions)
{
    m_label->setDimensions(dimensions);
    rebuild();
}

void CStrokeLabel::setStroke(int width, const ccColor3B& color)
{
    m_strokeWidth = width;
    m_strokeColor = color;
    rebuild();
}

void CStrokeLabel::showStroke(bool shown)
{
    m_strokeShown = shown;
    rebuild();
}

void CStrokeLabel::setColor(const ccColor3B& color)
{
    m_label->setColor(color);
    rebuild();
}

const ccColor3B& CStrokeLabel::getColor() const
{
    return m_label->getColor();
}

void CStrokeLabel::setOpacity(std::uint8_t opacity)
{
    m_label->setOpacity(opacity);
    if (CCSprite* sprite = m_outline ? m_outline->getSprite() : nullptr)
        sprite->setOpacity(opacity);
}

std::uint8_t CStrokeLabel::getOpacity() const
{
    return m_label->getOpacity();
}

void CStrokeLabel::rebuild()
{
    const Ref<CStrokeLabel> self = this;
    removeChild(std::exchange(m_outline, nullptr), true);
    if (!m_strokeShown || m_label->getString().empty())
        return;
    // What the drawing autoreleases goes at once, not with the frame: the canvas and a stamp that holds the text's
    // picture, so that a label whose text changes many times in a frame holds one outline, not one for each.
    CCAutoreleasePoolManager::sharedManager()->push();
    const Ref<CCRenderTexture> outline = m_outline = drawOutline();
    CCAutoreleasePoolManager::sharedManager()->pop();
    if (!outline)
        return;
    setOpacity(getOpacity());

    const CCSize size = m_label->getContentSize();
    m_label->setAnchorPoint(getAnchorPoint());
    outline->setPosition(ccpCompMult(CCPoint(size), ccp(0.5f, 0.5f) - getAnchorPoint()));
    removeChild(m_label, true);
    addChild(outline);
    addChild(m_label);
    setContentSize(size);
}

/// Stamps the letters around a circle. Null when there can be no canvas of that size.
CCRenderTexture* CStrokeLabel::drawOutline()
{
    const auto radius = static_cast<float>(m_strokeWidth);
    const CCSize size = m_label->getContentSize() + CCSize(radius, radius) * 2;
    CCRenderTexture* canvas = makeOutlineCanvas(size);
    if (!canvas)
        return nullptr;
    // The canvas holds premultiplied colours, which have to fade along with their alpha.
    canvas->getSprite()->setOpacityModifyRGB(true);

    CCSprite* stamp = CCSprite::createWithTexture(m_label->getTexture(), m_label->getTextureRect());
    stamp->setColor(m_strokeColor);
    stamp->setBlendFunc(kCCBlendFuncPremultiplied);
    canvas->begin();
    for (int degrees = 0; degrees < 360; degrees += kDegreesBetweenStamps) {
        stamp->setPosition(CCPoint(size / 2) + ccpForAngle(degreesToRadians(static_cast<float>(degrees))) * radius);
        stamp->visit();
    }
    canvas->endToLua();
    return canvas;
}

} // namespace curtain
