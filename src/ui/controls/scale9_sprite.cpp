/*
 * Draws a picture at any size by cutting it into three rows and three columns and stretching only
 * the middle ones. With a batch, the init methods lead to updateWithBatch, which drops the old
 * slices, cuts new ones and sets the size; without one, the sprite stays without a picture.
 * Setting the content size lays out the slices that exist, while new cap insets or a new frame cut
 * them afresh. The slices are children of the batch, itself a child of this sprite, and m_slices
 * finds them by row and column.
 */
#include "ui/controls/scale9_sprite.h"

#include "base/log.h"
#include "gfx/sprite_frame_cache.h"
#include "scene/sprites/sprite.h"
#include "scene/sprites/sprite_batch_node.h"

namespace curtain {

namespace {

// Row 0 is the top of the picture and column 0 its left. The order in the table is the order in
// which slices are added.
struct SlicePlace {
    int row;
    int column;
    int zOrder;
    int tag;
};

/// Edges draw over the centre and corners over both, which shows when the sprite is smaller than its corners.
constexpr SlicePlace kSlicePlaces[] = {
    {1, 1, 0, 0}, {0, 1, 1, 1}, {2, 1, 1, 4}, {1, 0, 1, 2}, {1, 2, 1, 3},
    {0, 0, 2, 6}, {0, 2, 2, 5}, {2, 0, 2, 8}, {2, 2, 2, 7},
};

// Also the capacity that each batch is created with.
constexpr unsigned kSliceCount = std::size(kSlicePlaces);

/// A row or a column.
struct Band {
    float start;
    float length;
};

std::array<Band, 3> cutBands(float whole, float first, float middle)
{
    // The last band takes what is left: a whole of 100 with 20 first and 50 in the middle gives 0
    // to 20, 20 to 70 and 70 to 100.
    return {{{0, first}, {first, middle}, {first + middle, whole - (first + middle)}}};
}

float stretch(float room, float natural)
{
    // A middle slice without any width or height cannot be stretched to fill room, and would
    // divide by zero.
    return natural == 0 ? 0 : room / natural;
}

CCSpriteBatchNode* batchFor(const CCSpriteFrame* frame)
{
    return frame ? CCSpriteBatchNode::createWithTexture(frame->getTexture(), kSliceCount) : nullptr;
}

} // namespace

CCScale9Sprite* CCScale9Sprite::create()
{
    return createWith(&CCScale9Sprite::init);
}

CCScale9Sprite* CCScale9Sprite::create(const std::string& file, const CCRect& rect, const CCRect& capInsets)
{
    return createWith<CCScale9Sprite>(
        [&](CCScale9Sprite& sprite) { return sprite.initWithFile(file, rect, capInsets); });
}

CCScale9Sprite* CCScale9Sprite::createWithInsets(const CCRect& capInsets, const std::string& file)
{
    return create(file, CCRectZero, capInsets);
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets)
{
    return createWith(&CCScale9Sprite::initWithSpriteFrame, frame, capInsets);
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const std::string& name)
{
    CCScale9Sprite* sprite = createWithSpriteFrameName(name, CCRectZero);
    if (!sprite)
        CCEngineLog("Could not allocate CCScale9Sprite()");
    return sprite;
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const std::string& name, const CCRect& capInsets)
{
    return createWith(&CCScale9Sprite::initWithSpriteFrameName, name, capInsets);
}

CCScale9Sprite* CCScale9Sprite::resizableSpriteWithCapInsets(const CCRect& capInsets) const
{
    // The copy needs a batch of its own, since a node has only one parent. The texture is shared.
    CCSpriteBatchNode* batch =
        m_batch ? CCSpriteBatchNode::createWithTexture(m_batch->getTexture(), kSliceCount) : nullptr;
    CCScale9Sprite* sprite = create();
    // The copy starts at the region's size, not at the size this sprite has now. Without a picture
    // it is an empty sprite rather than null.
    sprite->initWithBatch(batch, m_spriteRect, m_rotated, capInsets);
    sprite->setBlendFunc(getBlendFunc());
    return sprite;
}

bool CCScale9Sprite::init()
{
    return initWithBatch(nullptr, CCRectZero, CCRectZero);
}

bool CCScale9Sprite::initWithFile(const std::string& file, const CCRect& rect, const CCRect& capInsets)
{
    CCSpriteBatchNode* batch = CCSpriteBatchNode::create(file, kSliceCount);
    // A file that gives no batch is no failure: the sprite takes the size of the given region,
    // which is zero for CCRectZero.
    return batch ? initWithBatch(batch, rect, capInsets) : initWithoutPicture(rect, false, capInsets);
}

bool CCScale9Sprite::initWithFile(const CCRect& capInsets, const std::string& file)
{
    return initWithFile(file, CCRectZero, capInsets);
}

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets)
{
    // No frame at all is a failure, unlike a frame that gives no batch.
    if (!frame)
        return false;
    CCSpriteBatchNode* batch = batchFor(frame);
    return batch ? initWithBatch(batch, frame->getRect(), frame->isRotated(), capInsets)
                 : initWithoutPicture(frame->getRect(), frame->isRotated(), capInsets);
}

bool CCScale9Sprite::initWithSpriteFrameName(const std::string& name, const CCRect& capInsets)
{
    return initWithSpriteFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name), capInsets);
}

bool CCScale9Sprite::initWithBatch(CCSpriteBatchNode* batch, const CCRect& rect, const CCRect& capInsets)
{
    return initWithBatch(batch, rect, false, capInsets);
}

bool CCScale9Sprite::initWithBatch(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated, const CCRect& capInsets)
{
    // Colour and opacity set on this sprite have to pass through the batch to reach the slices.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Counts as success, so that a sprite can be made empty and get its picture from
    // setSpriteFrame later.
    if (!batch)
        return true;
    if (!updateWithBatch(batch, rect, rotated, capInsets))
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool CCScale9Sprite::initWithoutPicture(const CCRect& rect, bool rotated, const CCRect& capInsets)
{
    // Such a sprite takes the region's size as if it had the picture, and draws nothing until it is given one.
    const Ref<CCNode> self = this;
    removeAllChildrenWithCleanup(true);
    // Must be null before the size is set below, because layOutSlices takes a batch as the sign
    // that there are slices.
    m_batch = nullptr;
    m_slices = {};
    m_spriteRect = rect;
    m_rotated = rotated;
    m_capInsets = capInsets;
    m_preferredSize = rect.size;
    setContentSize(rect.size);
    setAnchorPoint({0.5f, 0.5f});
    return initWithBatch(nullptr, rect, rotated, capInsets);
}

bool CCScale9Sprite::updateWithBatch(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated,
                                     const CCRect& capInsets)
{
    if (!batch || !batch->getTexture())
        return false;
    // The batch may be the one already in the tree, as when setCapInsets calls. The references
    // keep both nodes alive while children are removed.
    const Ref<CCNode> held[] = {this, batch};
    removeAllChildrenWithCleanup(true);
    // A batch used again still has its old slices, which would otherwise be drawn along with the
    // new ones.
    batch->removeAllChildrenWithCleanup(true);

    m_batch = batch;
    // An all-zero region stands for the whole texture.
    m_spriteRect = rect.equals(CCRectZero) ? CCRect(CCPointZero, batch->getTexture()->getContentSize()) : rect;
    m_rotated = rotated;
    m_capInsets = capInsets;
    m_preferredSize = m_spriteRect.size;
    // Comes before setContentSize, which lays out the slices at once and reads them through
    // m_slices.
    cutSlices();
    setContentSize(m_spriteRect.size);
    addChild(batch);

    for (CCNode* node : held) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
    // Setting both to what they already are hands them down to the new slices, now that the
    // cascade is on.
    setOpacity(getOpacity());
    setColor(getColor());
    return true;
}

void CCScale9Sprite::cutSlices()
{
    const CCSize size = m_spriteRect.size;
    // Without insets the picture is cut in thirds: 90 by 60 gets a centre of 30 by 20 that starts
    // at 30, 20.
    const CCRect centre = m_capInsets.equals(CCRectZero) ? CCRect(CCPoint(size / 3), size / 3) : m_capInsets;
    const auto columns = cutBands(size.width, centre.origin.x, centre.size.width);
    const auto rows = cutBands(size.height, centre.origin.y, centre.size.height);

    for (const SlicePlace& place : kSlicePlaces) {
        const Band column = columns[place.column];
        const Band row = rows[place.row];
        // Turned a quarter clockwise, the picture has its bottom row on the left and its left column on top.
        const CCPoint corner = m_rotated ? CCPoint(size.height - (row.start + row.length), column.start)
                                         : CCPoint(column.start, row.start);

        const auto slice = makeRef<CCSprite>();
        // The size is given as it is before turning, with the flag beside it. For a turned picture
        // of 90 by 60 in thirds, the top row starts at x 40 and the bottom row at 0.
        slice->initWithTexture(m_batch->getTexture(), {m_spriteRect.origin + corner, {column.length, row.length}},
                               m_rotated);
        m_slices[place.row][place.column] = slice;
        m_batch->addChild(slice, place.zOrder, place.tag);
    }
}

void CCScale9Sprite::layOutSlices()
{
    // The size can be set while there is no picture.
    if (!m_batch)
        return;
    // Two opposite corners are enough: this one has the width of the left column and the height of
    // the bottom row, the top right one those of the other two.
    const CCSize bottomLeft = m_slices[2][0]->getContentSize();
    const CCSize centre = m_slices[1][1]->getContentSize();
    const CCSize room = m_contentSize - bottomLeft - m_slices[0][2]->getContentSize();
    // A picture 30 wide in thirds, drawn 100 wide, leaves room for 80, so the middle is scaled by
    // 8 and the columns start at 0, 10 and 90.
    const float scaleX = stretch(room.width, centre.width);
    const float scaleY = stretch(room.height, centre.height);
    const float columnX[] = {0, bottomLeft.width, bottomLeft.width + centre.width * scaleX};
    // Rows count from the top but y grows upwards, so the last row is at 0.
    const float rowY[] = {bottomLeft.height + centre.height * scaleY, bottomLeft.height, 0};

    for (const SlicePlace& place : kSlicePlaces) {
        CCSprite& slice = *m_slices[place.row][place.column];
        slice.setAnchorPoint(CCPointZero);
        slice.setPosition(columnX[place.column], rowY[place.row]);
        // Corners keep their size, edges stretch along one axis and the centre along both.
        slice.setScale(place.column == 1 ? scaleX : 1, place.row == 1 ? scaleY : 1);
    }
}

void CCScale9Sprite::setSpriteFrame(CCSpriteFrame* frame)
{
    // Without a frame the present picture stays.
    CCSpriteBatchNode* batch = batchFor(frame);
    if (!batch)
        return;
    // The old insets were measured on the old picture. The new one is cut in thirds, and the
    // sprite takes its size.
    m_insets = {};
    updateWithBatch(batch, frame->getRect(), frame->isRotated(), CCRectZero);
}

void CCScale9Sprite::setContentSize(const CCSize& size)
{
    CCNode::setContentSize(size);
    layOutSlices();
}

void CCScale9Sprite::setPreferredSize(const CCSize& size)
{
    // Only this setter records a wish for a size; a new cut sets the preferred size back to the
    // region's.
    setContentSize(size);
    m_preferredSize = size;
}

void CCScale9Sprite::setCapInsets(const CCRect& capInsets)
{
    const Ref<CCNode> self = this;
    // Kept aside because updateWithBatch sets the size back to the region's.
    const CCSize size = m_contentSize;
    if (updateWithBatch(m_batch, m_spriteRect, m_rotated, capInsets))
        setContentSize(size);
}

void CCScale9Sprite::setInset(float& side, float inset)
{
    side = inset;
    const auto [left, top, right, bottom] = m_insets;
    const auto [width, height] = m_spriteRect.size;
    // Insets of 10 left and 20 right on a width of 90 leave a centre that starts at 10 and is 60
    // wide. With all four at zero it falls back to thirds, instead of taking the whole picture as
    // the centre.
    setCapInsets(m_insets == Insets{} ? CCRectZero : CCRect(left, top, width - left - right, height - top - bottom));
}

void CCScale9Sprite::setBlendFunc(const ccBlendFunc& blendFunc)
{
    // The batch is what stores the blend function, so without a picture the call has no effect,
    // and a new frame brings a batch with its own.
    if (m_batch)
        m_batch->setBlendFunc(blendFunc);
}

ccBlendFunc CCScale9Sprite::getBlendFunc() const
{
    return m_batch ? m_batch->getBlendFunc() : kCCBlendFuncPremultiplied;
}

} // namespace curtain
