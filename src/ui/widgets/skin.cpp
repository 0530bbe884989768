/*
 * Shows one picture at the content size its node is given, either as one stretched sprite or as
 * nine slices. A change of picture, mode or insets goes through rebuild(), which hands the stored
 * state to the child nodes, picks the visible one and ends in stretch(). A new content size or
 * filled fraction needs stretch() alone. StateSkins keeps three such skins under one parent and
 * shows one at a time.
 */
#include "ui/widgets/skin.h"

#include "base/log.h"
#include "gfx/sprite_frame_cache.h"
#include "gfx/texture_cache.h"
#include "scene/sprites/sprite.h"
#include "scene/sprites/sprite_batch_node.h"
#include "ui/controls/scale9_sprite.h"
#include "ui/widgets/proportions.h"

namespace curtain::ui {

namespace {

constexpr unsigned kSliceCount = 9;

const CCSpriteFrame* findFrame(const std::string& name, TextureType type)
{
    if (type == TextureType::SpriteFrame)
        return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(name);
    return texture ? CCSpriteFrame::createWithTexture(texture, {CCPointZero, texture->getContentSize()}) : nullptr;
}

} // namespace

Skin::Skin()
    : m_sprite(makeRef<CCSprite>())
{
    m_anchorPoint = {0.5f, 0.5f};
    m_cascadeColorEnabled = m_cascadeOpacityEnabled = true;
    m_sprite->init();
    m_sprite->setAnchorPoint(CCPointZero);
    m_sprite->setVisible(false);
    addChild(m_sprite);
}

void Skin::load(const std::string& name, TextureType type)
{
    if (name.empty())
        return;
    const CCSpriteFrame* frame = findFrame(name, type);
    if (!frame || !frame->getTexture())
        return CCEngineLog("Widget: cannot load the picture {}", name);
    const CCSize& size = frame->getOriginalSize();
    // A frame's offset runs between the centres of the untrimmed and the trimmed picture, so half
    // the size difference turns it into the lower left corner. An original 100 wide, trimmed to 60
    // with an offset of 5, gives 5 + (100 - 60) / 2 = 25.
    m_picture = {frame->getTexture(), frame->getRect(), frame->isRotated(), size,
                 frame->getOffset() + CCPoint(size - frame->getRect().size) / 2};
    rebuild();
}

void Skin::unload()
{
    m_picture = {};
    rebuild();
}

bool Skin::isEmpty() const
{
    return !m_picture.texture;
}

void Skin::setTextureRect(const CCRect& rect)
{
    if (isEmpty())
        return;
    // Members not named here go back to their defaults: the new part counts as unrotated and
    // untrimmed, and its own size becomes the natural size.
    m_picture = {.texture = m_picture.texture, .rect = rect, .size = rect.size};
    rebuild();
}

void Skin::setScale9Enabled(bool enabled)
{
    if (std::exchange(m_scale9Enabled, enabled) != enabled)
        rebuild();
}

void Skin::setCapInsets(const CCRect& insets)
{
    m_capInsets = insets;
    rebuild();
}

void Skin::setFilledFraction(float fraction)
{
    m_filledFraction = fraction;
    stretch();
}

// The content size and the filled fraction are not taken over and stay the skin's own.
void Skin::copyFrom(const Skin& model)
{
    m_picture = model.m_picture;
    m_scale9Enabled = model.m_scale9Enabled;
    m_capInsets = model.m_capInsets;
    rebuild();
}

CCNode* Skin::renderer() const
{
    return m_scale9Enabled ? static_cast<CCNode*>(m_slices) : m_sprite;
}

void Skin::setContentSize(const CCSize& size)
{
    CCNode::setContentSize(size);
    stretch();
}

void Skin::rebuild()
{
    const Ref<Skin> self = this;
    if (m_scale9Enabled && !m_slices) {
        m_slices = makeRef<CCScale9Sprite>();
        addChild(m_slices);
    }
    m_sprite->setTexture(m_picture.texture);
    if (m_scale9Enabled && !isEmpty()) {
        m_slices->updateWithBatch(CCSpriteBatchNode::createWithTexture(m_picture.texture, kSliceCount), m_picture.rect,
                                  m_picture.rotated, m_capInsets);
    }

    m_sprite->setVisible(!isEmpty() && !m_scale9Enabled);
    if (m_slices)
        m_slices->setVisible(!isEmpty() && m_scale9Enabled);
    // Slices made or refilled above have not had the node's colour and opacity yet; setting them
    // again passes them down.
    setColor(getColor());
    setOpacity(getOpacity());
    stretch();
}

void Skin::stretch()
{
    if (m_scale9Enabled)
        stretchSlices();
    else
        stretchSprite();
}

void Skin::stretchSprite()
{
    CCRect rect = m_picture.rect;
    // Trimmed margins count as part of the width. With a size of 100, a corner of 25 and a
    // rectangle 60 wide, a fraction of 0.5 shows 50 - 25 = 25, 0.2 shows nothing and 0.9 shows all
    // 60.
    rect.size.width = clampf(m_picture.size.width * m_filledFraction - m_picture.corner.x, 0, rect.size.width);
    m_sprite->setTextureRect(rect, m_picture.rotated, rect.size);

    const CCPoint scale = ratios(CCPoint(m_contentSize), m_picture.size);
    m_sprite->setScale(scale.x, scale.y);
    m_sprite->setPosition(ccpCompMult(m_picture.corner, scale));
}

void Skin::stretchSlices()
{
    // Where there is no room for the corners, they shrink rather than overlap.
    const CCSize whole = m_picture.rect.size;
    // The insets' size is that of the middle slice, and zero insets mean a third each way: 90 wide
    // leaves 30 for the middle and 60 for the corners.
    const CCSize corners = whole - (m_capInsets == CCRectZero ? whole / 3 : m_capInsets.size);
    const CCSize wanted(m_contentSize.width * m_filledFraction, m_contentSize.height);
    const CCSize sliced = covering(wanted, corners);
    const CCPoint scale = ratios(CCPoint(wanted), sliced);
    m_slices->setContentSize(sliced);
    m_slices->setScale(scale.x, scale.y);
}

StateSkins::StateSkins(CCNode& parent)
{
    for (Ref<Skin>& skin : m_skins) {
        skin = makeRef<Skin>();
        parent.addChild(skin);
    }
}

void StateSkins::load(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureType type)
{
    (*this)[Look::Normal].load(normal, type);
    (*this)[Look::Pressed].load(pressed, type);
    (*this)[Look::Disabled].load(disabled, type);
}

Skin& StateSkins::show(Look look) const
{
    Skin& shown = skinFor(look);
    // This switches whole skins, while rebuild() switches the nodes inside one, so loading a
    // picture into a hidden skin does not bring it up.
    for (Skin* skin : m_skins)
        skin->setVisible(skin == &shown);
    return shown;
}

void StateSkins::copyFrom(const StateSkins& model)
{
    for (std::size_t i = 0; i < m_skins.size(); ++i)
        m_skins[i]->copyFrom(*model.m_skins[i]);
}

} // namespace curtain::ui
