/*
 * Ties a sprite to the bone that shows it and hands its quad to a painter in the space of
 * whichever node is drawing. The pose arrives through setSkinData, which places the node, and
 * paint later receives a transform that already includes that placement. Without a parent, the
 * skin reaches the world through its bone.
 */
#include "authoring/armatures/skin.h"

#include "authoring/armatures/bone.h"

namespace curtain {

CCSkin* CCSkin::create()
{
    return createWith<CCSkin>(&CCSprite::init);
}

CCSkin* CCSkin::create(const std::string& file)
{
    return createWith<CCSkin>([&](CCSkin& skin) { return skin.initWithFile(file); });
}

CCSkin* CCSkin::createWithSpriteFrameName(const std::string& name)
{
    return createWith(&CCSkin::initWithSpriteFrameName, name);
}

bool CCSkin::initWithFile(const std::string& file)
{
    if (!CCSprite::initWithFile(file))
        return false;
    m_displayName = file;
    return true;
}

bool CCSkin::initWithSpriteFrameName(const std::string& name)
{
    if (!CCSprite::initWithSpriteFrameName(name))
        return false;
    m_displayName = name;
    return true;
}

void CCSkin::setSkinData(const Pose& data)
{
    m_skinData->setPose(data);
    placeByPose(*this, data);
    // placeByPose has just set colour and opacity from the pose alone, so the bone gets its turn
    // only after it.
    if (m_bone)
        m_bone->updateColor();
}

void CCSkin::setBone(CCBone* bone)
{
    m_bone = bone;
}

CCAffineTransform CCSkin::nodeToWorldTransform()
{
    if (getParent() || !m_bone)
        return CCSprite::nodeToWorldTransform();
    return CCAffineTransformConcat(nodeToParentTransform(), m_bone->nodeToWorldTransform());
}

CCAffineTransform CCSkin::nodeToWorldTransformAR()
{
    // The translation applies before the world transform, so (0, 0) lands on the anchor point.
    return CCAffineTransformTranslate(nodeToWorldTransform(), m_anchorPointInPoints.x, m_anchorPointInPoints.y);
}

void CCSkin::updateArmatureTransform()
{
    if (m_bone)
        m_bone->setTransformDirty(false);
}

void CCSkin::updateTransform()
{
    updateArmatureTransform();
    CCSprite::updateTransform();
}

void CCSkin::paint(SkinPainter& painter, const PaintState& state)
{
    painter.paintChildren(*this, state, SkinPainter::Children::Behind);
    stampDrawOrder();
    if (CCTexture2D* texture = getTexture()) {
        // The sprite's quad stays in its own space, for when the skin is drawn by itself.
        const ccTexturedQuad own = m_quad;
        placeQuad(state.transform, m_vertexZ);
        // The exchange passes on the placed corners and restores the sprite's own quad in one
        // step.
        painter.add(std::exchange(m_quad, own), *texture, state.blendFunc.value_or(getBlendFunc()));
    }
    painter.paintChildren(*this, state, SkinPainter::Children::InFront);
}

} // namespace curtain
