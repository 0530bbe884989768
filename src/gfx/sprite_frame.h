#pragma once

#include "gfx/texture.h"

namespace curtain {

/// One picture inside a texture: where it lies, and how it was trimmed. Each length is kept in points and in pixels.
class CCSpriteFrame : public CCObject {
public:
    // The forms that take a file name load it through the texture cache whenever the texture is asked for.
    static CCSpriteFrame* create(const std::string& fileName, const CCRect& rect);
    static CCSpriteFrame* create(const std::string& fileName, const CCRect& rectInPixels, bool rotated,
                                 const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels);
    static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                                            const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels);

    CCSpriteFrame(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated, const CCPoint& offsetInPixels,
                  const CCSize& originalSizeInPixels);

    /// May be null.
    CCTexture2D* getTexture() const;
    void setTexture(CCTexture2D* texture) { m_texture = texture; }

    /// From the texture's top left corner. The size is that of the upright picture.
    const CCRect& getRect() const { return m_rect; }
    const CCRect& getRectInPixels() const { return m_rectInPixels; }
    void setRect(const CCRect& rect);
    void setRectInPixels(const CCRect& rect);

    /// Whether the texture holds the picture turned a quarter clockwise.
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }

    /// From the centre of the untrimmed picture to the centre of what is left of it.
    const CCPoint& getOffset() const { return m_offset; }
    const CCPoint& getOffsetInPixels() const { return m_offsetInPixels; }
    void setOffset(const CCPoint& offset);
    void setOffsetInPixels(const CCPoint& offset);

    /// Before trimming.
    const CCSize& getOriginalSize() const { return m_originalSize; }
    const CCSize& getOriginalSizeInPixels() const { return m_originalSizeInPixels; }
    void setOriginalSize(const CCSize& size);
    void setOriginalSizeInPixels(const CCSize& size);

protected:
    CCObject* copyInto() const override;

private:
    Ref<CCTexture2D> m_texture;
    std::string m_textureFileName;
    CCRect m_rect;
    CCRect m_rectInPixels;
    bool m_rotated;
    CCPoint m_offset;
    CCPoint m_offsetInPixels;
    CCSize m_originalSize;
    CCSize m_originalSizeInPixels;
};

} // namespace curtain
