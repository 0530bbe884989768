/*
 * Paints the two sides of a switch and their labels into an off-screen canvas, and shows that
 * canvas through a mask by means of a shader. The sprite is set up with the mask's texture to get
 * its size, then takes the canvas as its own texture and keeps the mask aside for draw. Moving the
 * slider limits the position, places the parts and paints the canvas again. The thumb is a child
 * node, so it is drawn over the masked strip and not cut by the mask.
 */
#include "ui/controls/control_switch_sprite.h"

#include "gfx/gl_state.h"
#include "gfx/shader_cache.h"
#include "scene/drawing/render_texture.h"
#include "scene/labels/label_ttf.h"
#include "ui/controls/control_utils.h"

namespace curtain {

namespace {

// Unit 0 is left to the sprite's own texture, the canvas.
constexpr GLint kMaskUnit = 1;

} // namespace

bool CCControlSwitchSprite::initWithMask(const SwitchParts& parts)
{
    if (!parts.mask || !parts.on || !parts.off || !parts.thumb || !initWithTexture(parts.mask->getTexture()))
        return false;
    // Must be kept before setTexture below puts the canvas in its place.
    m_maskTexture = getTexture();
    m_canvas = CCRenderTexture::create(saturate(m_contentSize.width), saturate(m_contentSize.height));
    if (!m_canvas)
        return false;

    m_parts = parts;
    // With an on side 80 wide and a thumb 30 wide this is -65: the seam is then at 15, and the
    // thumb touches the left edge.
    m_offPosition = parts.thumb->getContentSize().width / 2 - parts.on->getContentSize().width;
    addChild(parts.thumb);
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_ControlSwitch));
    setTexture(m_canvas->getSprite()->getTexture());
    getTexture()->setAntiAliasTexParameters();
    // A texture that was rendered to has its rows the other way up from a loaded picture.
    setFlipY(true);
    redraw();
    return true;
}

void CCControlSwitchSprite::setSliderXPosition(float x)
{
    // The off position is tested first, so it wins if the two positions cross.
    m_sliderX = x <= m_offPosition ? m_offPosition : x < getOnPosition() ? x : getOnPosition();
    redraw();
}

CCTexture2D* CCControlSwitchSprite::getMaskTexture() const
{
    return m_maskTexture;
}

CCLabelTTF* CCControlSwitchSprite::getOnLabel() const
{
    return m_parts.onLabel;
}

CCLabelTTF* CCControlSwitchSprite::getOffLabel() const
{
    return m_parts.offLabel;
}

void CCControlSwitchSprite::setMaskTexture(CCTexture2D* texture)
{
    replacePart(m_maskTexture, texture);
}

void CCControlSwitchSprite::setOnSprite(CCSprite* sprite)
{
    replacePart(m_parts.on, sprite);
}

void CCControlSwitchSprite::setOffSprite(CCSprite* sprite)
{
    replacePart(m_parts.off, sprite);
}

void CCControlSwitchSprite::setThumbSprite(CCSprite* sprite)
{
    replacePart(m_parts.thumb, sprite);
}

void CCControlSwitchSprite::setOnLabel(CCLabelTTF* label)
{
    m_parts.onLabel = label;
}

void CCControlSwitchSprite::setOffLabel(CCLabelTTF* label)
{
    m_parts.offLabel = label;
}

void CCControlSwitchSprite::placeParts()
{
    const CCSize on = m_parts.on->getContentSize();
    const CCSize off = m_parts.off->getContentSize();
    // The on side ends here and the off side begins. With the strip at -65 and an on side 80 wide,
    // the seam is at 15 and the on side's centre at -25.
    const float seam = m_sliderX + on.width;
    m_parts.on->setPosition(seam - on.width / 2, on.height / 2);
    m_parts.off->setPosition(seam + off.width / 2, off.height / 2);
    m_parts.thumb->setPosition(seam, m_maskTexture->getContentSize().height / 2);

    // The thumb covers the ends of both sides at the seam, so each label moves a sixth of the
    // thumb's width away from it.
    const CCPoint awayFromThumb(m_parts.thumb->getContentSize().width / 6, 0);
    if (m_parts.onLabel)
        m_parts.onLabel->setPosition(m_parts.on->getPosition() - awayFromThumb);
    if (m_parts.offLabel)
        m_parts.offLabel->setPosition(m_parts.off->getPosition() + awayFromThumb);
}

void CCControlSwitchSprite::redraw()
{
    placeParts();
    // Cleared to transparent, or the strip's last position would show through.
    m_canvas->beginWithClear(0, 0, 0, 0);
    for (CCSprite* part :
         std::initializer_list<CCSprite*>{m_parts.on, m_parts.off, m_parts.onLabel, m_parts.offLabel}) {
        // Only the labels can be null here.
        if (part)
            part->visit();
    }
    m_canvas->endToLua();
}

void CCControlSwitchSprite::draw()
{
    CCGLProgram* program = getShaderProgram();
    if (!program)
        return;
    // Uniforms are set on the program in use, so this comes before the next line.
    program->use();
    program->setUniform1i(program->getUniformLocation("u_mask"), kMaskUnit);
    // Bound at each draw, since other drawing may have used the unit in between.
    glStateBindTexture2DOnUnit(kMaskUnit, m_maskTexture->getName());
    CCSprite::draw();
}

} // namespace curtain
