#include "scene/sprites/gray_sprite.h"

#include "gfx/shader_cache.h"

namespace curtain {

CCGraySprite* CCGraySprite::create()
{
    return createWith<CCGraySprite>(&CCSprite::init);
}

CCGraySprite* CCGraySprite::create(const std::string& file)
{
    return createWith<CCGraySprite>([&](CCSprite& sprite) { return sprite.initWithFile(file); });
}

CCGraySprite* CCGraySprite::create(const std::string& file, const CCRect& rect)
{
    return createWith<CCGraySprite>([&](CCSprite& sprite) { return sprite.initWithFile(file, rect); });
}

CCGraySprite* CCGraySprite::createWithTexture(CCTexture2D* texture)
{
    return createWith<CCGraySprite>([&](CCSprite& sprite) { return sprite.initWithTexture(texture); });
}

CCGraySprite* CCGraySprite::createWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    return createWith<CCGraySprite>([&](CCSprite& sprite) { return sprite.initWithTexture(texture, rect); });
}

CCGraySprite* CCGraySprite::createWithSpriteFrame(CCSpriteFrame* frame)
{
    return createWith<CCGraySprite>(&CCSprite::initWithSpriteFrame, frame);
}

CCGraySprite* CCGraySprite::createWithSpriteFrameName(const std::string& name)
{
    return createWith<CCGraySprite>(&CCSprite::initWithSpriteFrameName, name);
}

bool CCGraySprite::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated)
{
    if (!CCSprite::initWithTexture(texture, rect, rotated))
        return false;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureGray));
    return true;
}

} // namespace curtain
