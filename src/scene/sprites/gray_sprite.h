#pragma once

#include "scene/sprites/sprite_factories.h"

namespace curtain {

/// A sprite drawn in shades of grey. Its shader takes no notice of the node's colour and opacity.
class CCGraySprite : public WithSpriteFactories<CCGraySprite> {
public:
    using CCSprite::initWithTexture;
    bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated) override;
};

} // namespace curtain
