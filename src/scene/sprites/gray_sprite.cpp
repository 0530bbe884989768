/*
 * Initialises as an ordinary sprite and then puts in the grey shader, last because the base class
 * sets its own.
 */
#include "scene/sprites/gray_sprite.h"

#include "gfx/shader_cache.h"

namespace curtain {

bool CCGraySprite::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated)
{
    if (!CCSprite::initWithTexture(texture, rect, rotated))
        return false;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureGray));
    return true;
}

} // namespace curtain
