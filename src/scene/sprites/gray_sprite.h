#pragma once

#include "scene/sprites/sprite.h"

namespace curtain {

/// A sprite drawn in shades of grey. Its shader takes no notice of the node's colour and opacity.
class CCGraySprite : public CCSprite {
public:
    static CCGraySprite* create();
    static CCGraySprite* create(const std::string& file);
    static CCGraySprite* create(const std::string& file, const CCRect& rect);
    static CCGraySprite* createWithTexture(CCTexture2D* texture);
    static CCGraySprite* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    static CCGraySprite* createWithSpriteFrame(CCSpriteFrame* frame);
    static CCGraySprite* createWithSpriteFrameName(const std::string& name);

    using CCSprite::initWithTexture;
    bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated) override;
};

} // namespace curtain
