/*
 * Draws a sprite through its list of filters. Each filter but the last renders into an off-screen
 * texture, which replaces the picture that the next one reads, and the last renders to the screen
 * with the sprite's quad and blend function. Without a filter the sprite draws as usual.
 */
#include "extras/filters/filtered_sprite.h"

#include "base/array.h"
#include "gfx/gl_state.h"
#include "gfx/matrix_stack.h"

#include <cmath>

namespace curtain {

CCFilter* CCFilteredSprite::getFilter(unsigned index) const
{
    return m_filters ? m_filters->get<CCFilter>(index) : nullptr;
}

CCArray* CCFilteredSprite::getFilters() const
{
    return m_filters;
}

void CCFilteredSprite::setFilters(CCArray* filters)
{
    m_filters = filters;
    m_targets = {};
    for (unsigned index = 0; filters && index < filters->count(); ++index) {
        if (auto* filter = filters->get<CCFilter>(index))
            filter->initSprite(*this);
    }
}

void CCFilteredSprite::draw()
{
    if (getBatchNode() || !getTexture())
        return;

    FilterPicture picture = FilterPicture::of(*this);
    CCFilter* last = nullptr;
    // A filter runs off screen only once a later one is found. With A, a member that is no filter,
    // B and C, first A and then B go off screen, and C is left for the screen.
    for (unsigned index = 0; m_filters && index < m_filters->count(); ++index) {
        auto* next = m_filters->get<CCFilter>(index);
        if (next && last)
            applyOffScreen(*last, picture);
        last = next ? next : last;
    }
    if (!last)
        return CCSprite::draw();
    glStateBlendFunc(getBlendFunc());
    last->draw(picture, m_quad);
}

void CCFilteredSprite::applyOffScreen(CCFilter& filter, FilterPicture& picture)
{
    const CCSize size(std::ceil(picture.pixelsWide), std::ceil(picture.pixelsHigh));
    // A texture must not be read while it is drawn into. The first pass reads the sprite's texture
    // and fills target 0, the second reads 0 and fills 1, the third fills 0 again.
    const bool readsFirst = m_targets[0] && m_targets[0]->texture()->getName() == picture.texture;
    std::unique_ptr<RenderTarget>& target = m_targets[readsFirst ? 1 : 0];
    if (!target || target->width() != size.width || target->height() != size.height)
        target = RenderTarget::make(size, kCCTexture2DPixelFormat_RGBA8888, 0);
    if (!target)
        return;

    ccTexturedQuad whole;
    whole.setCorners(-1, -1, 1, 1);
    whole.setColor({255, 255, 255, 255});
    target->begin(1);
    for (const MatrixMode mode : {MatrixMode::Projection, MatrixMode::ModelView}) {
        // Corners from -1 to 1 cover the whole target only under identity matrices.
        matrixStackSelectMode(mode);
        matrixStackLoadIdentity();
    }
    glStateBlendFunc(GL_ONE, GL_ZERO);
    filter.draw(picture, whole);
    target->end();

    const CCTexture2D& result = *target->texture();
    picture.texture = result.getName();
    picture.corners.setTextureCoords(0, 0, result.getMaxS(), result.getMaxT());
}

void CCFilteredSpriteWithOne::setFilter(CCFilter* filter)
{
    CCFilteredSprite::setFilters(filter ? CCArray::createWithObject(filter) : nullptr);
}

} // namespace curtain
