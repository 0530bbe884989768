/*
 * Loads the mask picture late: its name and kind can be set in either order, but nothing is loaded
 * until initSprite has marked the filter as applied.
 */
#include "extras/filters/filters.h"

#include "scene/sprites/sprite.h"

namespace curtain {

void CCMaskFilter::setParameter(const std::string& maskName)
{
    m_maskName = maskName;
    loadMask();
}

void CCMaskFilter::setIsSpriteFrame(bool isSpriteFrame)
{
    m_isSpriteFrame = isSpriteFrame;
    loadMask();
}

void CCMaskFilter::initSprite(CCFilteredSprite& /*sprite*/)
{
    m_applied = true;
    loadMask();
}

void CCMaskFilter::loadMask()
{
    if (!m_applied || m_maskName.empty())
        m_mask = nullptr;
    else
        m_mask = m_isSpriteFrame ? CCSprite::createWithSpriteFrameName(m_maskName) : CCSprite::create(m_maskName);
    // The shader's number tells whether there is a mask, since setUniforms binds no texture
    // without one.
    m_values[0] = m_mask ? 1 : 0;
}

void CCMaskFilter::setUniforms(CCGLProgram& program)
{
    if (m_mask)
        bindPicture(program, "u_mask", 1, FilterPicture::of(*m_mask));
}

} // namespace curtain
