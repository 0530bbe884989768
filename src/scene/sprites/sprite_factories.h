/*
 * Builds sprites of a derived class by handing createWith that class and one of CCSprite's
 * initialisers. The initialisers are virtual, so an override in the derived class is the one that
 * runs.
 */
#pragma once

#include "scene/sprites/sprite.h"

namespace curtain {

/// Gives a kind of sprite the factories of CCSprite, answering its own class.
template <class Self, class Base = CCSprite>
class WithSpriteFactories : public Base {
public:
    static Self* create() { return createWith<Self>(&CCSprite::init); }
    static Self* create(const std::string& file)
    {
        // A lambda, because initWithFile is overloaded and its bare address would be ambiguous;
        // the same holds for initWithTexture.
        return createWith<Self>([&](CCSprite& sprite) { return sprite.initWithFile(file); });
    }
    static Self* create(const std::string& file, const CCRect& rect)
    {
        return createWith<Self>([&](CCSprite& sprite) { return sprite.initWithFile(file, rect); });
    }
    static Self* createWithTexture(CCTexture2D* texture)
    {
        return createWith<Self>([&](CCSprite& sprite) { return sprite.initWithTexture(texture); });
    }
    static Self* createWithTexture(CCTexture2D* texture, const CCRect& rect)
    {
        return createWith<Self>([&](CCSprite& sprite) { return sprite.initWithTexture(texture, rect); });
    }
    static Self* createWithSpriteFrame(CCSpriteFrame* frame)
    {
        // This initialiser has a single signature in CCSprite, so its address can be passed
        // directly.
        return createWith<Self>(&CCSprite::initWithSpriteFrame, frame);
    }
    static Self* createWithSpriteFrameName(const std::string& name)
    {
        return createWith<Self>(&CCSprite::initWithSpriteFrameName, name);
    }
};

} // namespace curtain
