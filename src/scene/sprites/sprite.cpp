/*
 * Shows a rectangle of a texture as a single quad, m_quad, which holds corners, colour and texture
 * coordinates. On its own, a sprite keeps the corners in its own space and draw() sends the quad
 * to GL. In a batch draw() does nothing: changes mark the sprite dirty, and updateTransform() then
 * works the transform up to the batch node into the corners and writes the quad into the shared
 * atlas at m_atlasIndex. Initialisation from a file, frame or texture ends up in the
 * initWithTexture() that takes three arguments.
 */
#include "scene/sprites/sprite.h"

#include "base/log.h"
#include "gfx/animation_cache.h"
#include "gfx/gl_state.h"
#include "gfx/image.h"
#include "gfx/render_stats.h"
#include "gfx/shader_cache.h"
#include "gfx/sprite_frame_cache.h"
#include "gfx/texture_atlas.h"
#include "gfx/texture_cache.h"
#include "scene/sprites/sprite_batch_node.h"

namespace curtain {

namespace {

CCTexture2D* whiteTexture()
{
    // Cached under this key, so sprites without a texture share one. It has 2 * 2 pixels of 4
    // bytes, all 0xFF, so such a sprite shows its plain colour.
    constexpr const char* key = "cc_2x2_white_image";
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (CCTexture2D* texture = cache->textureForKey(key))
        return texture;

    const Bytes pixels(2 * 2 * 4, 0xFF);
    const auto image = makeRef<CCImage>();
    image->initWithImageData(pixels, CCImage::kFmtRawData, 2, 2, 8);
    return cache->addUIImage(image, key);
}

CCRect wholeOf(const CCTexture2D& texture)
{
    return {CCPointZero, texture.getContentSize()};
}

GLuint nameOf(const CCTexture2D* texture)
{
    // Zero is GL's name for no texture, so two null textures compare as equal.
    return texture ? texture->getName() : 0;
}

void setTexCoord(ccQuadVertex& vertex, float u, float v)
{
    vertex.u = u;
    vertex.v = v;
}

} // namespace

CCSprite* CCSprite::create()
{
    return createWith(&CCSprite::init);
}

CCSprite* CCSprite::create(const std::string& file)
{
    return createWith<CCSprite>([&](CCSprite& sprite) { return sprite.initWithFile(file); });
}

CCSprite* CCSprite::create(const std::string& file, const CCRect& rect)
{
    return createWith<CCSprite>([&](CCSprite& sprite) { return sprite.initWithFile(file, rect); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture)
{
    return createWith<CCSprite>([&](CCSprite& sprite) { return sprite.initWithTexture(texture); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    return createWith<CCSprite>([&](CCSprite& sprite) { return sprite.initWithTexture(texture, rect); });
}

CCSprite* CCSprite::createWithSpriteFrame(CCSpriteFrame* frame)
{
    return createWith(&CCSprite::initWithSpriteFrame, frame);
}

CCSprite* CCSprite::createWithSpriteFrameName(const std::string& name)
{
    return createWith(&CCSprite::initWithSpriteFrameName, name);
}

bool CCSprite::init()
{
    // The null texture becomes the white one, and the empty rectangle gives the sprite no size. As
    // the rectangle is still empty, a texture set later is shown whole.
    return initWithTexture(nullptr, CCRectZero);
}

bool CCSprite::initWithTexture(CCTexture2D* texture)
{
    return texture && initWithTexture(texture, wholeOf(*texture));
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    return initWithTexture(texture, rect, false);
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated)
{
    if (!CCNode::init())
        return false;

    m_flipX = m_flipY = false;
    CCNode::setAnchorPoint({0.5f, 0.5f});
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    // The texture comes before the rectangle, whose coordinates are divided by the texture's size.
    setTexture(texture);
    // Needed even after setTexture, which returns early when the texture is the one already in
    // use.
    updateBlendFunc();
    setTextureRect(rect, rotated, rect.size);
    updateColor();
    return true;
}

bool CCSprite::initWithSpriteFrame(CCSpriteFrame* frame)
{
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect()))
        return false;
    // The call above has set just the texture and the trimmed rectangle; this adds the frame's
    // rotation, offset and original size.
    setDisplayFrame(frame);
    return true;
}

bool CCSprite::initWithSpriteFrameName(const std::string& name)
{
    return initWithSpriteFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name));
}

bool CCSprite::initWithFile(const std::string& file)
{
    return initWithTexture(CCTextureCache::sharedTextureCache()->addImage(file));
}

bool CCSprite::initWithFile(const std::string& file, const CCRect& rect)
{
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file);
    return texture && initWithTexture(texture, rect);
}

void CCSprite::setTexture(CCTexture2D* texture)
{
    // A batched sprite is drawn with its batch node's texture, so it takes no other.
    if (m_batchNode)
        return;
    if (!texture)
        texture = whiteTexture();
    if (texture == m_texture)
        return;

    m_texture = texture;
    if (texture && m_rect.equals(CCRectZero))
        setTextureRect(wholeOf(*texture));
    updateBlendFunc();
}

CCTexture2D* CCSprite::getTexture() const
{
    return m_texture;
}

void CCSprite::updateBlendFunc()
{
    // The blend function and the colour must agree: premultiplied blending needs colour channels
    // that are already scaled by the opacity. A blend function set by hand is replaced here, so
    // set it after the texture.
    const bool premultiplied = m_texture && m_texture->hasPremultipliedAlpha();
    m_blendFunc = premultiplied ? kCCBlendFuncPremultiplied : kCCBlendFuncStraightAlpha;
    setOpacityModifyRGB(premultiplied);
}

void CCSprite::setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize)
{
    // Set first, because setTextureCoords reads it.
    m_rectRotated = rotated;
    CCNode::setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);

    // Places the trimmed rectangle within the untrimmed size. For 60 by 40 out of 100 by 80 with
    // an offset of (5, -10), the corner is at (5 + 20, -10 + 20) = (25, 10). Flipped in x, the
    // offset is mirrored and the corner moves to (15, 10).
    const CCPoint offset = ccpCompMult(m_unflippedOffsetFromCenter, {m_flipX ? -1.f : 1.f, m_flipY ? -1.f : 1.f});
    m_offsetPosition = offset + CCPoint(m_contentSize - m_rect.size) / 2;

    // Corners in a batch depend on the transforms of the parents too, so they wait for
    // updateTransform.
    if (m_batchNode)
        setDirty(true);
    else
        placeQuadInOwnSpace();
}

void CCSprite::setTextureCoords(const CCRect& rect)
{
    const CCTexture2D* texture = m_batchNode ? m_batchNode->getTexture() : m_texture.get();
    if (!texture)
        return;

    CCRect area = rect * contentScaleFactor();
    // A rotated frame lies in the texture turned by a quarter, so 60 by 40 takes up an area 40
    // wide and 60 high there.
    if (m_rectRotated)
        std::swap(area.size.width, area.size.height);

    const auto width = static_cast<float>(texture->getPixelsWide());
    const auto height = static_cast<float>(texture->getPixelsHigh());
    float left = area.getMinX() / width;
    float right = area.getMaxX() / width;
    float top = area.getMinY() / height;
    float bottom = area.getMaxY() / height;
    // Across a rotated sprite the texture is read from top to bottom, so a flip in x swaps top and
    // bottom, and a flip in y swaps left and right.
    if (m_rectRotated ? m_flipY : m_flipX)
        std::swap(left, right);
    if (m_rectRotated ? m_flipX : m_flipY)
        std::swap(top, bottom);

    // The frame is stored turned clockwise: the sprite's bottom left corner is the area's top left
    // one, and its top edge is the area's right edge.
    if (m_rectRotated) {
        setTexCoord(m_quad.bottomLeft, left, top);
        setTexCoord(m_quad.bottomRight, left, bottom);
        setTexCoord(m_quad.topLeft, right, top);
        setTexCoord(m_quad.topRight, right, bottom);
    } else {
        m_quad.setTextureCoords(left, bottom, right, top);
    }
}

void CCSprite::setFlipX(bool flip)
{
    // Passing the present values back in recomputes what a flip changes: the texture coordinates
    // and the mirrored offset.
    if (std::exchange(m_flipX, flip) != flip)
        setTextureRect(m_rect, m_rectRotated, m_contentSize);
}

void CCSprite::setFlipY(bool flip)
{
    if (std::exchange(m_flipY, flip) != flip)
        setTextureRect(m_rect, m_rectRotated, m_contentSize);
}

void CCSprite::setDisplayFrame(CCSpriteFrame* frame)
{
    if (!frame) {
        CCEngineLog("CCSprite: there is no frame to display");
        return;
    }
    // Must be stored before setTextureRect, which works out the sprite's position from it.
    m_unflippedOffsetFromCenter = frame->getOffset();
    if (CCTexture2D* texture = frame->getTexture(); texture != m_texture)
        setTexture(texture);
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void CCSprite::setDisplayFrameWithAnimationName(const std::string& animationName, int frameIndex)
{
    const CCAnimation* animation = CCAnimationCache::sharedAnimationCache()->animationByName(animationName);
    // A negative index wraps to a very large one, so it is looked up like an index past the end.
    const auto index = static_cast<unsigned>(frameIndex);
    if (const auto* frame = animation ? animation->getFrames()->get<CCAnimationFrame>(index) : nullptr)
        setDisplayFrame(frame->getSpriteFrame());
    else
        CCEngineLog("CCSprite: no animation '{}' with a frame {}", animationName, frameIndex);
}

bool CCSprite::isFrameDisplayed(CCSpriteFrame* frame) const
{
    return frame && frame->getRect().equals(m_rect) && nameOf(frame->getTexture()) == nameOf(m_texture)
        && frame->getOffset().equals(m_unflippedOffsetFromCenter);
}

CCSpriteFrame* CCSprite::displayFrame() const
{
    const float scale = contentScaleFactor();
    // The members are in points and the frame is built from pixels, hence the scaling. The result
    // is a new frame, not the one that was set.
    return CCSpriteFrame::createWithTexture(m_texture, m_rect * scale, m_rectRotated,
                                            m_unflippedOffsetFromCenter * scale, m_contentSize * scale);
}

void CCSprite::setBatchNode(CCSpriteBatchNode* batchNode)
{
    m_batchNode = batchNode;
    setTextureAtlas(batchNode ? batchNode->getTextureAtlas() : nullptr);
    // Until the batch node assigns an index, the sprite has no place in the atlas.
    m_atlasIndex = kCCSpriteIndexNotInitialized;
    m_transformToBatch = CCAffineTransformIdentity;
    if (!batchNode) {
        setDirty(false);
        // The corners were still in the batch node's space, while draw() needs them in the
        // sprite's own.
        placeQuadInOwnSpace();
    }
}

void CCSprite::setTextureAtlas(CCTextureAtlas* atlas)
{
    m_textureAtlas = atlas;
}

void CCSprite::setDirty(bool dirty)
{
    m_dirty = dirty;
    // Setting the flag leaves m_recursiveDirty alone, since this says nothing about the children.
    if (!dirty)
        m_recursiveDirty = false;
}

void CCSprite::markSubtreeDirty()
{
    m_dirty = m_recursiveDirty = true;
    // The children's corners contain this sprite's transform, so they go out of date with it.
    for (CCNode* child : children()) {
        if (auto* sprite = dynamic_cast<CCSprite*>(child))
            sprite->markDirtyRecursively();
    }
}

void CCSprite::markTransformDirty()
{
    CCNode::markTransformDirty();
    markDirtyRecursively();
}

void CCSprite::setVertexZ(float z)
{
    CCNode::setVertexZ(z);
    markDirtyRecursively();
}

void CCSprite::setVisible(bool visible)
{
    CCNode::setVisible(visible);
    markDirtyRecursively();
}

void CCSprite::updateTransform()
{
    if (m_dirty && m_batchNode) {
        // Children read m_transformToBatch and m_shouldBeHidden from their parent, so a parent has
        // to be placed before them. That is why the base class's turn comes last.
        placeQuadInBatch();
        if (m_textureAtlas)
            m_textureAtlas->updateQuad(m_quad, m_atlasIndex);
        m_dirty = m_recursiveDirty = false;
    }
    CCNode::updateTransform();
}

void CCSprite::placeQuadInBatch()
{
    CCNode* parentNode = getParent();
    // Null when the sprite hangs directly from the batch node; its own transform then leads all
    // the way there.
    const CCSprite* parent = parentNode == m_batchNode.get() ? nullptr : dynamic_cast<CCSprite*>(parentNode);

    m_shouldBeHidden = !m_visible || (parent && parent->m_shouldBeHidden);
    if (m_shouldBeHidden) {
        // The quad keeps its place in the atlas, but without any area it shows nothing. The
        // transform may stay out of date, as child sprites are hidden as well and don't read it.
        m_quad.setCorners(0, 0, 0, 0);
        return;
    }
    m_transformToBatch = nodeToParentTransform();
    // The sprite's own transform applies first and the parent's after it: moved by 10 within a
    // parent that is moved by 100, it ends up at 110.
    if (parent)
        m_transformToBatch = CCAffineTransformConcat(m_transformToBatch, parent->m_transformToBatch);
    placeQuad(m_transformToBatch, m_vertexZ);
}

void CCSprite::placeQuadInOwnSpace()
{
    const CCRect box(m_offsetPosition, m_rect.size);
    m_quad.setCorners(box.getMinX(), box.getMinY(), box.getMaxX(), box.getMaxY());
}

void CCSprite::placeQuad(const CCAffineTransform& transform, float z)
{
    const auto place = [t = transform, z](ccQuadVertex& vertex, float x, float y) {
        // With a = 2, c = 0 and tx = 10, a corner at x = 5 lands at 5 * 2 + 10 = 20.
        vertex.x = x * t.a + y * t.c + t.tx;
        vertex.y = x * t.b + y * t.d + t.ty;
        vertex.z = z;
    };
    const CCRect box(m_offsetPosition, m_rect.size);
    place(m_quad.topLeft, box.getMinX(), box.getMaxY());
    place(m_quad.bottomLeft, box.getMinX(), box.getMinY());
    place(m_quad.topRight, box.getMaxX(), box.getMaxY());
    place(m_quad.bottomRight, box.getMaxX(), box.getMinY());
}

bool CCSprite::canAddChild(const CCNode* child) const
{
    return CCNode::canAddChild(child) && (!m_batchNode || m_batchNode->canDraw(*child));
}

void CCSprite::childAdded(CCNode& child)
{
    // The cast relies on canAddChild, which asks the batch node whether it can draw the child.
    if (m_batchNode)
        m_batchNode->appendChild(dynamic_cast<CCSprite*>(&child));
}

void CCSprite::childRemoved(CCNode& child)
{
    if (m_batchNode)
        m_batchNode->removeSpriteFromAtlas(dynamic_cast<CCSprite*>(&child));
}

void CCSprite::reorderChild(CCNode* child, int zOrder)
{
    // With the z-order that it has, the child keeps its turn. Still sort, since setZOrder has just stored that.
    if (child && child->getZOrder() != zOrder)
        CCNode::reorderChild(child, zOrder);
    m_reorderChildDirty = true;
    // In a batch the order of drawing is that of the quads in the shared atlas, so sorting the
    // children is not enough.
    if (m_batchNode)
        m_batchNode->reorderBatch(true);
}

void CCSprite::setColor(const ccColor3B& color)
{
    CCNode::setColor(color);
    updateColor();
}

void CCSprite::updateDisplayedColor(const ccColor3B& parentColor)
{
    CCNode::updateDisplayedColor(parentColor);
    updateColor();
}

void CCSprite::setOpacity(std::uint8_t opacity)
{
    CCNode::setOpacity(opacity);
    updateColor();
}

void CCSprite::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    CCNode::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void CCSprite::setOpacityModifyRGB(bool modify)
{
    if (std::exchange(m_opacityModifyRGB, modify) != modify)
        updateColor();
}

void CCSprite::updateColor()
{
    // Channel 200 at opacity 128 becomes 200 * 128 / 255 = 100 for premultiplied blending, and
    // stays 200 otherwise. Alpha is the displayed opacity in both cases.
    const float factor = m_opacityModifyRGB ? m_displayedOpacity / 255.f : 1;
    const auto scaled = [factor](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * factor); };
    m_quad.setColor(
        {scaled(m_displayedColor.r), scaled(m_displayedColor.g), scaled(m_displayedColor.b), m_displayedOpacity});

    // A colour needs no new corners, so the quad goes straight into the atlas. If that fails, the
    // dirty flag has the next updateTransform write it.
    if (m_batchNode && !(m_textureAtlas && m_textureAtlas->updateQuad(m_quad, m_atlasIndex)))
        setDirty(true);
}

void CCSprite::draw()
{
    if (m_batchNode || !m_texture || !useShaderProgram())
        return;

    glStateBlendFunc(m_blendFunc);
    glStateBindTexture2D(m_texture->getName());
    glStateEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    setQuadVertexPointers(&m_quad);
    // Four vertices in a strip make two triangles, so no indices are needed.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    countDrawCalls();
}

} // namespace curtain
