#include "gfx/animation_cache.h"
#include "gfx/sprite_frame_cache.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

using Text = const std::string&;

void bindSpriteFrame(Module& lua)
{
    using T = CCSpriteFrame;
    using Rect = const CCRect&;
    lua.type<T, CCObject>("CCSpriteFrame")
        .function<overload<Text, Rect>(&T::create)>("create", nullable<1>)
        .function<overload<Text, Rect, bool, const CCPoint&, const CCSize&>(&T::create)>("create", nullable<1>)
        .function<overload<CCTexture2D*, Rect>(&T::createWithTexture)>("createWithTexture", nullable<1>)
        .function<overload<CCTexture2D*, Rect, bool, const CCPoint&, const CCSize&>(&T::createWithTexture)>(
            "createWithTexture", nullable<1>)
        .method<&T::getRect>("getRect")
        .method<&T::setRect>("setRect")
        .method<&T::getRectInPixels>("getRectInPixels")
        .method<&T::setRectInPixels>("setRectInPixels")
        .method<&T::isRotated>("isRotated")
        .method<&T::setRotated>("setRotated")
        .method<&T::getOffset>("getOffset")
        .method<&T::setOffset>("setOffset")
        .method<&T::getOffsetInPixels>("getOffsetInPixels")
        .method<&T::setOffsetInPixels>("setOffsetInPixels")
        .method<&T::getOriginalSize>("getOriginalSize")
        .method<&T::setOriginalSize>("setOriginalSize")
        .method<&T::getOriginalSizeInPixels>("getOriginalSizeInPixels")
        .method<&T::setOriginalSizeInPixels>("setOriginalSizeInPixels")
        .method<&T::getTexture>("getTexture")
        .method<&T::setTexture>("setTexture", nullable<1>);
}

void bindSpriteFrameCache(Module& lua)
{
    using T = CCSpriteFrameCache;
    lua.type<T, CCObject>("CCSpriteFrameCache")
        .function<&T::sharedSpriteFrameCache>("sharedSpriteFrameCache")
        .function<&T::purgeSharedSpriteFrameCache>("purgeSharedSpriteFrameCache")
        .method<overload<Text>(&T::addSpriteFramesWithFile)>("addSpriteFramesWithFile", nullable<1>)
        .method<overload<Text, CCTexture2D*>(&T::addSpriteFramesWithFile)>("addSpriteFramesWithFile", nullable<1, 2>)
        .method<overload<Text, Text>(&T::addSpriteFramesWithFile)>("addSpriteFramesWithFile", nullable<1, 2>)
        .method<&T::addSpriteFrame>("addSpriteFrame", nullable<1, 2>)
        .method<&T::spriteFrameByName>("spriteFrameByName", nullable<1>)
        .method<&T::removeSpriteFrames>("removeSpriteFrames")
        .method<&T::removeUnusedSpriteFrames>("removeUnusedSpriteFrames")
        .method<&T::removeSpriteFrameByName>("removeSpriteFrameByName", nullable<1>)
        .method<&T::removeSpriteFramesFromFile>("removeSpriteFramesFromFile", nullable<1>)
        .method<&T::removeSpriteFramesFromTexture>("removeSpriteFramesFromTexture", nullable<1>);
}

void bindAnimationFrame(Module& lua)
{
    using T = CCAnimationFrame;
    lua.type<T, CCObject>("CCAnimationFrame")
        .method<&T::getSpriteFrame>("getSpriteFrame")
        .method<&T::setSpriteFrame>("setSpriteFrame", nullable<1>)
        .method<&T::getDelayUnits>("getDelayUnits")
        .method<&T::setDelayUnits>("setDelayUnits");
}

void bindAnimation(Module& lua)
{
    using T = CCAnimation;
    lua.type<T, CCObject>("CCAnimation")
        .function<overload<>(&T::create)>("create")
        .function<overload<const CCArray*, float, unsigned>(&T::create)>("create", nullable<1>, defaults(1))
        .function<&T::createWithSpriteFrames>("createWithSpriteFrames", nullable<1>, defaults(0))
        .method<&T::addSpriteFrame>("addSpriteFrame", nullable<1>)
        .method<&T::addSpriteFrameWithFileName>("addSpriteFrameWithFileName", nullable<1>)
        .method<&T::addSpriteFrameWithTexture>("addSpriteFrameWithTexture", nullable<1>)
        .method<&T::getTotalDelayUnits>("getTotalDelayUnits")
        .method<&T::getDelayPerUnit>("getDelayPerUnit")
        .method<&T::setDelayPerUnit>("setDelayPerUnit")
        .method<&T::getDuration>("getDuration")
        .method<&T::getFrames>("getFrames")
        .method<&T::getRestoreOriginalFrame>("getRestoreOriginalFrame")
        .method<&T::setRestoreOriginalFrame>("setRestoreOriginalFrame")
        .method<&T::getLoops>("getLoops")
        .method<&T::setLoops>("setLoops")
        .method<&copyOf<T>>("copy", owned);
}

void bindAnimationCache(Module& lua)
{
    using T = CCAnimationCache;
    const auto addAnimations = [](T& cache, CCDictionary* dictionary) {
        cache.addAnimationsWithDictionary(dictionary);
    };
    lua.type<T, CCObject>("CCAnimationCache")
        .function<&T::sharedAnimationCache>("sharedAnimationCache")
        .function<&T::purgeSharedAnimationCache>("purgeSharedAnimationCache")
        .method<&T::addAnimation>("addAnimation", nullable<1, 2>)
        .method<&T::removeAnimationByName>("removeAnimationByName", nullable<1>)
        .method<&T::animationByName>("animationByName", nullable<1>)
        .method("addAnimationsWithDictionary", addAnimations, nullable<1>)
        .method<&T::addAnimationsWithFile>("addAnimationsWithFile", nullable<1>);
}

} // namespace

void bindSpriteFrames(Module& lua)
{
    bindSpriteFrame(lua);
    bindSpriteFrameCache(lua);
    bindAnimationFrame(lua);
    bindAnimation(lua);
    bindAnimationCache(lua);
}

} // namespace curtain
