#pragma once

#include "gfx/gl.h"
#include "stage/node.h"

#include <array>

namespace curtain {

class CCSprite;
class CCSpriteBatchNode;
class CCSpriteFrame;

/// Stretches a picture to its content size while the corners keep theirs: nine sprites, drawn with one call.
/// Cap insets are the centre slice, measured from the picture's top left corner; the zero rectangle cuts it into
/// thirds. Resizing only moves the slices. A new picture or new insets cut them afresh, which removes every child.
class CCScale9Sprite : public CCNode {
public:
    /// Without a picture, until it is given one.
    static CCScale9Sprite* create();

    // The zero rectangle stands for the whole file. An image that cannot be read gives a sprite without a picture,
    // of the region's size; only a missing frame gives null.
    static CCScale9Sprite* create(const std::string& file, const CCRect& rect = CCRectZero,
                                  const CCRect& capInsets = CCRectZero);
    static CCScale9Sprite* createWithInsets(const CCRect& capInsets, const std::string& file);
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets = CCRectZero);
    static CCScale9Sprite* createWithSpriteFrameName(const std::string& name);
    static CCScale9Sprite* createWithSpriteFrameName(const std::string& name, const CCRect& capInsets);

    /// A new sprite of the same picture.
    CCScale9Sprite* resizableSpriteWithCapInsets(const CCRect& capInsets) const;

    // These may be called again, to show another picture. One that fails changes nothing; an image that cannot be
    // read leaves the sprite without a picture.
    bool init() override;
    bool initWithFile(const std::string& file, const CCRect& rect = CCRectZero, const CCRect& capInsets = CCRectZero);
    bool initWithFile(const CCRect& capInsets, const std::string& file);
    bool initWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets = CCRectZero);
    bool initWithSpriteFrameName(const std::string& name, const CCRect& capInsets = CCRectZero);
    bool initWithBatch(CCSpriteBatchNode* batch, const CCRect& rect, const CCRect& capInsets);
    bool initWithBatch(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated, const CCRect& capInsets);

    /// Cuts the slices into the batch node, and takes the size of the picture. False without a texture.
    bool updateWithBatch(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated, const CCRect& capInsets);

    /// Takes the frame's size, and forgets the insets. A frame that cannot be shown changes nothing.
    void setSpriteFrame(CCSpriteFrame* frame);

    void setContentSize(const CCSize& size) override;

    /// That of the picture.
    const CCSize& getOriginalSize() const { return m_spriteRect.size; }

    /// Also sets the content size. Cutting new slices puts it back to the original size.
    void setPreferredSize(const CCSize& size);
    const CCSize& getPreferredSize() const { return m_preferredSize; }

    /// Keeps the content size.
    void setCapInsets(const CCRect& capInsets);
    const CCRect& getCapInsets() const { return m_capInsets; }

    // Each setter makes the cap insets out of all four numbers. Setting the cap insets does not change them.
    void setInsetLeft(float inset) { setInset(m_insets.left, inset); }
    float getInsetLeft() const { return m_insets.left; }
    void setInsetTop(float inset) { setInset(m_insets.top, inset); }
    float getInsetTop() const { return m_insets.top; }
    void setInsetRight(float inset) { setInset(m_insets.right, inset); }
    float getInsetRight() const { return m_insets.right; }
    void setInsetBottom(float inset) { setInset(m_insets.bottom, inset); }
    float getInsetBottom() const { return m_insets.bottom; }

    /// No effect without a picture.
    void setBlendFunc(const ccBlendFunc& blendFunc);
    ccBlendFunc getBlendFunc() const;

private:
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Insets&) const = default;
    };

    bool initWithoutPicture(const CCRect& rect, bool rotated, const CCRect& capInsets);
    void setInset(float& side, float inset);
    void cutSlices();
    void layOutSlices();

    Ref<CCSpriteBatchNode> m_batch;
    /// By row from the top, then by column from the left.
    std::array<std::array<Ref<CCSprite>, 3>, 3> m_slices;
    CCRect m_spriteRect;
    bool m_rotated = false;
    CCRect m_capInsets;
    Insets m_insets;
    CCSize m_preferredSize;
};

} // namespace curtain
