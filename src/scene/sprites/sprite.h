#pragma once

#include "gfx/quad.h"
#include "stage/node.h"
#include "stage/protocols.h"

namespace curtain {

class CCSpriteBatchNode;
class CCSpriteFrame;
class CCTexture2D;
class CCTextureAtlas;

/// The atlas index of a sprite that has no quad in an atlas.
inline constexpr unsigned kCCSpriteIndexNotInitialized = 0xFFFFFFFF;

/// Shows a rectangle of a texture. On its own it draws one quad in its own space. In a batch node it draws nothing,
/// and keeps its quad in that node's atlas instead. Rectangles are in points, from the texture's top left corner.
class CCSprite : public CCNode, public CCTextureProtocol {
public:
    // Null when the file, texture or frame cannot be had.
    static CCSprite* create();
    static CCSprite* create(const std::string& file);
    static CCSprite* create(const std::string& file, const CCRect& rect);
    static CCSprite* createWithTexture(CCTexture2D* texture);
    static CCSprite* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    static CCSprite* createWithSpriteFrame(CCSpriteFrame* frame);
    static CCSprite* createWithSpriteFrameName(const std::string& name);

    /// An empty sprite: no size, and the white texture.
    bool init() override;
    virtual bool initWithTexture(CCTexture2D* texture);
    virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect);
    /// Every other initialiser goes through this one.
    virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated);
    virtual bool initWithSpriteFrame(CCSpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const CCRect& rect);

    // What is shown

    /// Null stands for a plain white texture. A sprite without a rectangle shows the whole of the new texture, and one
    /// in a batch node keeps the texture that it has.
    void setTexture(CCTexture2D* texture) override;
    CCTexture2D* getTexture() const override;

    void setBlendFunc(const ccBlendFunc& blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() const override { return m_blendFunc; }

    virtual void setTextureRect(const CCRect& rect) { setTextureRect(rect, false, rect.size); }
    /// A rotated rectangle lies in the texture turned a quarter clockwise. The untrimmed size is the content size.
    virtual void setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize);
    virtual void setVertexRect(const CCRect& rect) { m_rect = rect; }
    const CCRect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }

    /// The lower left corner of what is drawn, inside the content box.
    const CCPoint& getOffsetPosition() const { return m_offsetPosition; }
    const ccTexturedQuad& getQuad() const { return m_quad; }

    /// Flipping mirrors the picture in its content box, and leaves the anchor point and the children alone.
    void setFlipX(bool flip);
    bool isFlipX() const { return m_flipX; }
    void setFlipY(bool flip);
    bool isFlipY() const { return m_flipY; }

    /// Null, an unknown animation and an index past its end change nothing.
    virtual void setDisplayFrame(CCSpriteFrame* frame);
    virtual void setDisplayFrameWithAnimationName(const std::string& animationName, int frameIndex);
    virtual bool isFrameDisplayed(CCSpriteFrame* frame) const;
    /// A new, autoreleased frame of what is shown.
    virtual CCSpriteFrame* displayFrame() const;

    // Batching. The setters are for the node that owns the atlas.

    virtual CCSpriteBatchNode* getBatchNode() const { return m_batchNode; }
    /// Leaves the sprite without an atlas index.
    virtual void setBatchNode(CCSpriteBatchNode* batchNode);
    CCTextureAtlas* getTextureAtlas() const { return m_textureAtlas; }
    void setTextureAtlas(CCTextureAtlas* atlas);
    unsigned getAtlasIndex() const { return m_atlasIndex; }
    void setAtlasIndex(unsigned index) { m_atlasIndex = index; }

    /// Whether the quad in the atlas is out of date.
    virtual bool isDirty() const { return m_dirty; }
    virtual void setDirty(bool dirty);

    /// Writes the quad, in the batch node's space, into the atlas.
    void updateTransform() override;

    // The node

    void setVertexZ(float z) override;
    void setVisible(bool visible) override;

    /// In a batch node, only what that node can draw.
    bool canAddChild(const CCNode* child) const override;
    void reorderChild(CCNode* child, int zOrder) override;

    void setColor(const ccColor3B& color) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    void setOpacity(std::uint8_t opacity) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void setOpacityModifyRGB(bool modify) override;

    void draw() override;

protected:
    void childAdded(CCNode& child) override;
    void childRemoved(CCNode& child) override;
    void markTransformDirty() override;

    virtual void setTextureCoords(const CCRect& rect);
    /// Suits the blend function and the vertex colour to the texture's kind of alpha.
    virtual void updateBlendFunc();
    void updateColor();

    /// Sets the quad's vertices to the corners of what is drawn, as the transform maps them.
    void placeQuad(const CCAffineTransform& transform, float z);

private:
    /// In a batch, marks the sprite and the sprites under it for a new quad. Most sprites are in none, or are marked.
    void markDirtyRecursively()
    {
        if (!m_recursiveDirty && m_batchNode)
            markSubtreeDirty();
    }
    void markSubtreeDirty();
    void placeQuadInBatch();
    void placeQuadInOwnSpace();

    // What moving a sprite in a batch node reads and writes comes first, side by side, in the order in which placing
    // its quad reads it: a batch of sprites is placed sprite by sprite, and each waits mostly on its memory.
    Weak<CCSpriteBatchNode> m_batchNode;
    bool m_dirty = false;
    /// The descendants have been marked dirty too.
    bool m_recursiveDirty = false;
    /// The sprite, or an ancestor inside the batch node, is invisible.
    bool m_shouldBeHidden = false;
    bool m_rectRotated = false;
    unsigned m_atlasIndex = kCCSpriteIndexNotInitialized;
    Weak<CCTextureAtlas> m_textureAtlas;
    CCAffineTransform m_transformToBatch;
    CCRect m_rect;
    CCPoint m_offsetPosition;

protected:
    ccTexturedQuad m_quad;

private:
    CCPoint m_unflippedOffsetFromCenter;
    bool m_flipX = false;
    bool m_flipY = false;
    ccBlendFunc m_blendFunc;
    Ref<CCTexture2D> m_texture;
};

} // namespace curtain
