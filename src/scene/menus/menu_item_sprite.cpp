#include "scene/menus/menu_item_sprite.h"

#include "scene/sprites/sprite.h"

namespace curtain {

namespace {

enum ImageTag { kNormalTag = 1, kSelectedTag = 2, kDisabledTag = 3 };

CCSprite* loadImage(const char* file)
{
    return file ? CCSprite::create(file) : nullptr;
}

} // namespace

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled)
{
    return createWith(&CCMenuItemSprite::initWithImages, normal, selected, disabled);
}

bool CCMenuItemSprite::initWithImages(CCNode* normal, CCNode* selected, CCNode* disabled)
{
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void CCMenuItemSprite::setNormalImage(CCNode* image)
{
    if (image)
        setImage(m_normalImage, image, kNormalTag);
}

void CCMenuItemSprite::setSelectedImage(CCNode* image)
{
    setImage(m_selectedImage, image, kSelectedTag);
}

void CCMenuItemSprite::setDisabledImage(CCNode* image)
{
    setImage(m_disabledImage, image, kDisabledTag);
}

void CCMenuItemSprite::setImage(Weak<CCNode>& role, CCNode* image, int tag)
{
    const Ref<CCMenuItemSprite> self = this;
    if (!replacePart(role, image, tag))
        return;
    if (tag == kNormalTag && role)
        setContentSize(role->getContentSize());
    refreshImageVisibility();
}

void CCMenuItemSprite::selected()
{
    CCMenuItem::selected();
    if (m_normalImage)
        showOnly(m_selectedImage ? m_selectedImage : m_normalImage);
}

void CCMenuItemSprite::unselected()
{
    CCMenuItem::unselected();
    if (m_normalImage)
        showOnly(m_normalImage);
}

void CCMenuItemSprite::setEnabled(bool enabled)
{
    if (enabled == isEnabled())
        return;
    CCMenuItem::setEnabled(enabled);
    refreshImageVisibility();
}

void CCMenuItemSprite::refreshImageVisibility()
{
    showOnly(!isEnabled() && m_disabledImage ? m_disabledImage : m_normalImage);
}

void CCMenuItemSprite::showOnly(const CCNode* shown)
{
    for (CCNode* image : {m_normalImage.get(), m_selectedImage.get(), m_disabledImage.get()}) {
        if (image)
            image->setVisible(image == shown);
    }
}

CCMenuItemImage* CCMenuItemImage::create()
{
    return makeAutoreleased<CCMenuItemImage>();
}

CCMenuItemImage* CCMenuItemImage::create(const char* normalFile, const char* selectedFile, const char* disabledFile)
{
    return createWith<CCMenuItemImage>(&CCMenuItemSprite::initWithImages, loadImage(normalFile),
                                       loadImage(selectedFile), loadImage(disabledFile));
}

void CCMenuItemImage::setNormalSpriteFrame(CCSpriteFrame* frame)
{
    setNormalImage(CCSprite::createWithSpriteFrame(frame));
}

void CCMenuItemImage::setSelectedSpriteFrame(CCSpriteFrame* frame)
{
    setSelectedImage(CCSprite::createWithSpriteFrame(frame));
}

void CCMenuItemImage::setDisabledSpriteFrame(CCSpriteFrame* frame)
{
    setDisabledImage(CCSprite::createWithSpriteFrame(frame));
}

} // namespace curtain
