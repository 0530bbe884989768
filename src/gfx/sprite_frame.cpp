/*
 * Builds frames and keeps each length of a frame in points and in pixels, tied by the content
 * scale. The factories lead to one constructor, which calls the pixel setters, and each setter
 * writes both units. The scale is read at that moment, so a later change of it does not reach the
 * lengths already stored.
 */
#include "gfx/sprite_frame.h"

#include "gfx/render_stats.h"
#include "gfx/texture_cache.h"

namespace curtain {

CCSpriteFrame* CCSpriteFrame::create(const std::string& fileName, const CCRect& rect)
{
    // With a scale of 2, a rectangle at (10, 20) of 30 x 40 points becomes one at (20, 40) of 60 x
    // 80 pixels. Nothing counts as trimmed: the offset is zero and the original size is the
    // rectangle's own.
    const CCRect pixels = rect * contentScaleFactor();
    return create(fileName, pixels, false, CCPointZero, pixels.size);
}

CCSpriteFrame* CCSpriteFrame::create(const std::string& fileName, const CCRect& rectInPixels, bool rotated,
                                     const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels)
{
    CCSpriteFrame* frame = createWithTexture(nullptr, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    frame->m_textureFileName = fileName;
    return frame;
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    const CCRect pixels = rect * contentScaleFactor();
    return createWithTexture(texture, pixels, false, CCPointZero, pixels.size);
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                                                const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels)
{
    return makeAutoreleased<CCSpriteFrame>(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
}

CCSpriteFrame::CCSpriteFrame(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                             const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels)
    : m_texture(texture)
    , m_rotated(rotated)
{
    setRectInPixels(rectInPixels);
    setOffsetInPixels(offsetInPixels);
    setOriginalSizeInPixels(originalSizeInPixels);
}

CCTexture2D* CCSpriteFrame::getTexture() const
{
    // A texture that was set wins over the file name. What the cache loads is not stored in the
    // frame, so each call without a set texture asks the cache again.
    if (m_texture || m_textureFileName.empty())
        return m_texture;
    return CCTextureCache::sharedTextureCache()->addImage(m_textureFileName);
}

void CCSpriteFrame::setRect(const CCRect& rect)
{
    m_rect = rect;
    m_rectInPixels = m_rect * contentScaleFactor();
}

void CCSpriteFrame::setRectInPixels(const CCRect& rect)
{
    m_rectInPixels = rect;
    m_rect = m_rectInPixels / contentScaleFactor();
}

void CCSpriteFrame::setOffset(const CCPoint& offset)
{
    m_offset = offset;
    m_offsetInPixels = m_offset * contentScaleFactor();
}

void CCSpriteFrame::setOffsetInPixels(const CCPoint& offset)
{
    m_offsetInPixels = offset;
    m_offset = m_offsetInPixels / contentScaleFactor();
}

void CCSpriteFrame::setOriginalSize(const CCSize& size)
{
    m_originalSize = size;
    m_originalSizeInPixels = m_originalSize * contentScaleFactor();
}

void CCSpriteFrame::setOriginalSizeInPixels(const CCSize& size)
{
    m_originalSizeInPixels = size;
    m_originalSize = m_originalSizeInPixels / contentScaleFactor();
}

CCObject* CCSpriteFrame::copyInto() const
{
    // The copy shares the texture and takes over the file name and both units as they stand,
    // without converting again.
    return new CCSpriteFrame(*this);
}

} // namespace curtain
