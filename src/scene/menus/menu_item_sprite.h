#pragma once

#include "scene/menus/menu_item.h"

namespace curtain {

class CCSpriteFrame;

/// A menu item that shows one of up to three nodes: its normal, its selected or its disabled image.
class CCMenuItemSprite : public CCMenuItem {
public:
    static CCMenuItemSprite* create(CCNode* normal, CCNode* selected, CCNode* disabled = nullptr);

    CCMenuItemSprite() { cascadeColorAndOpacity(); }

    bool initWithImages(CCNode* normal, CCNode* selected, CCNode* disabled);

    // The setters ignore a node that has a parent. The normal image gives the item its size, and cannot be taken away.
    virtual void setNormalImage(CCNode* image);
    virtual CCNode* getNormalImage() const { return m_normalImage; }
    virtual void setSelectedImage(CCNode* image);
    virtual CCNode* getSelectedImage() const { return m_selectedImage; }
    virtual void setDisabledImage(CCNode* image);
    virtual CCNode* getDisabledImage() const { return m_disabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    virtual void refreshImageVisibility();

private:
    void setImage(Weak<CCNode>& role, CCNode* image, int tag);
    void showOnly(const CCNode* shown);

    Weak<CCNode> m_normalImage;
    Weak<CCNode> m_selectedImage;
    Weak<CCNode> m_disabledImage;
};

/// A sprite item whose images come from files or sprite frames.
class CCMenuItemImage : public CCMenuItemSprite {
public:
    static CCMenuItemImage* create();
    /// A file that is null or cannot be loaded leaves the item without that image.
    static CCMenuItemImage* create(const char* normalFile, const char* selectedFile,
                                   const char* disabledFile = nullptr);

    void setNormalSpriteFrame(CCSpriteFrame* frame);
    void setSelectedSpriteFrame(CCSpriteFrame* frame);
    void setDisabledSpriteFrame(CCSpriteFrame* frame);
};

} // namespace curtain
