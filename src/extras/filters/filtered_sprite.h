#pragma once

#include "extras/filters/filter.h"
#include "scene/drawing/render_target.h"
#include "scene/sprites/sprite_factories.h"

namespace curtain {

/// A sprite that is drawn through filters, one pass for each, in their order. In a batch node they have no effect.
class CCFilteredSprite : public CCSprite {
public:
    virtual CCFilter* getFilter(unsigned index) const;
    virtual void setFilter(CCFilter* filter) = 0;

    /// Null when there are none. Members that are no filters are passed over.
    CCArray* getFilters() const;
    virtual void setFilters(CCArray* filters);
    void clearFilter() { CCFilteredSprite::setFilters(nullptr); }

    void draw() override;

private:
    /// Replaces the picture by the filter's result. It stays as it is when no texture of its size can be had.
    void applyOffScreen(CCFilter& filter, FilterPicture& picture);

    Ref<CCArray> m_filters;
    /// The passes before the last draw into these in turn.
    std::array<std::unique_ptr<RenderTarget>, 2> m_targets;
};

class CCFilteredSpriteWithOne : public WithSpriteFactories<CCFilteredSpriteWithOne, CCFilteredSprite> {
public:
    CCFilter* getFilter(unsigned /*index*/) const override { return CCFilteredSprite::getFilter(0); }
    void setFilter(CCFilter* filter) override;
    /// Does nothing, which scripts may rely on.
    void setFilters(CCArray* /*filters*/) override {}
};

class CCFilteredSpriteWithMulti : public WithSpriteFactories<CCFilteredSpriteWithMulti, CCFilteredSprite> {
public:
    /// Does nothing, which scripts may rely on.
    void setFilter(CCFilter* /*filter*/) override {}
};

} // namespace curtain
