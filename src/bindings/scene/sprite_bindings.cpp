/*
 * Registers the sprite types with the script module: CCAtlasNode, CCSprite, CCSpriteBatchNode and
 * CCGraySprite. bindSprites runs the helpers, and CCSprite has to be known before CCGraySprite,
 * which names it as its base. Overloaded C++ functions have no single address, so overload<...>
 * spells out the parameter types of the one to bind, and several of them may share a script name.
 * The nullable<1> mark says that the first argument, not counting self, may be nil.
 */
#include "bindings/scene/bind_sprite_factories.h"
#include "gfx/sprite_frame.h"
#include "gfx/texture_atlas.h"
#include "scene/sprites/atlas_node.h"
#include "scene/sprites/gray_sprite.h"
#include "scene/sprites/sprite_batch_node.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

using Text = const std::string&;
using Rect = const CCRect&;

void bindSprite(Module& lua)
{
    using T = CCSprite;
    // Scripts get sprites from the factories, as no constructor is registered here. The overloads
    // under one name differ in argument count: create takes none, a text, or a text and a
    // rectangle. setTextureRect takes one argument or three, so a call with a rectangle and a bool
    // alone fits neither form. displayFrame and getDisplayFrame run the same C++ method, so a
    // change to one binding belongs in the other too.
    lua.type<T, CCNode>("CCSprite")
        .function<overload<>(&T::create)>("create")
        .function<overload<Text>(&T::create)>("create", nullable<1>)
        .function<overload<Text, Rect>(&T::create)>("create", nullable<1>)
        .function<overload<CCTexture2D*>(&T::createWithTexture)>("createWithTexture", nullable<1>)
        .function<overload<CCTexture2D*, Rect>(&T::createWithTexture)>("createWithTexture", nullable<1>)
        .function<&T::createWithSpriteFrame>("createWithSpriteFrame", nullable<1>)
        .function<&T::createWithSpriteFrameName>("createWithSpriteFrameName", nullable<1>)
        .method<&T::setTexture>("setTexture", nullable<1>)
        .method<&T::getTexture>("getTexture")
        .method<&T::setBlendFunc>("setBlendFunc")
        .method<&T::getBlendFunc>("getBlendFunc")
        .method<overload<Rect>(&T::setTextureRect)>("setTextureRect")
        .method<overload<Rect, bool, const CCSize&>(&T::setTextureRect)>("setTextureRect")
        .method<&T::setVertexRect>("setVertexRect")
        .method<&T::setDisplayFrame>("setDisplayFrame", nullable<1>)
        .method<&T::isFrameDisplayed>("isFrameDisplayed", nullable<1>)
        .method<&T::displayFrame>("displayFrame")
        .method<&T::displayFrame>("getDisplayFrame", native("displayFrame"))
        .method<&T::setDisplayFrameWithAnimationName>("setDisplayFrameWithAnimationName", nullable<1>)
        .method<&T::isDirty>("isDirty")
        .method<&T::setDirty>("setDirty")
        .method<&T::isTextureRectRotated>("isTextureRectRotated")
        .method<&T::getAtlasIndex>("getAtlasIndex")
        .method<&T::getTextureRect>("getTextureRect")
        .method<&T::getOffsetPosition>("getOffsetPosition")
        .method<&T::isFlipX>("isFlipX")
        .method<&T::setFlipX>("setFlipX")
        .method<&T::isFlipY>("isFlipY")
        .method<&T::setFlipY>("setFlipY");
}

void bindSpriteBatchNode(Module& lua)
{
    using T = CCSpriteBatchNode;
    // Both factories fill in kDefaultSpriteBatchCapacity for a last argument that is left out, so
    // create(file) acts as create(file, kDefaultSpriteBatchCapacity). The methods that take a
    // child or a sprite accept nil for it, but removeChildAtIndex takes an index and has no such
    // mark.
    lua.type<T, CCNode>("CCSpriteBatchNode")
        .function<&T::createWithTexture>("createWithTexture", nullable<1>, defaults(kDefaultSpriteBatchCapacity))
        .function<&T::create>("create", nullable<1>, defaults(kDefaultSpriteBatchCapacity))
        .method<&T::removeChildAtIndex>("removeChildAtIndex")
        .method<&T::insertChild>("insertChild", nullable<1>)
        .method<&T::appendChild>("appendChild", nullable<1>)
        .method<&T::removeSpriteFromAtlas>("removeSpriteFromAtlas", nullable<1>)
        .method<&T::rebuildIndexInOrder>("rebuildIndexInOrder", nullable<1>)
        .method<&T::highestAtlasIndexInChild>("highestAtlasIndexInChild", nullable<1>)
        .method<&T::lowestAtlasIndexInChild>("lowestAtlasIndexInChild", nullable<1>)
        .method<&T::atlasIndexForChild>("atlasIndexForChild", nullable<1>)
        .method<&T::getTexture>("getTexture")
        .method<&T::setTexture>("setTexture", nullable<1>)
        .method<&T::setBlendFunc>("setBlendFunc")
        .method<&T::getBlendFunc>("getBlendFunc");
}

void bindAtlasNode(Module& lua)
{
    using T = CCAtlasNode;
    // The atlas gets a script name but no methods, so a script can hold what getTextureAtlas
    // returns and pass it on without calling anything on it.
    lua.opaque<CCTextureAtlas>("CCTextureAtlas");
    // A script can call create, or use the constructor and then one of the two init methods. The
    // second way leaves the init step to the script.
    lua.type<T, CCNode>("CCAtlasNode")
        .constructor<>()
        .destructor()
        .function<&T::create>("create", nullable<1>)
        .method<&T::initWithTileFile>("initWithTileFile", nullable<1>)
        .method<&T::initWithTexture>("initWithTexture", nullable<1>)
        .method<&T::updateAtlasValues>("updateAtlasValues")
        .method<&T::getTextureAtlas>("getTextureAtlas")
        .method<&T::getBlendFunc>("getBlendFunc")
        .method<&T::getQuadsToDraw>("getQuadsToDraw")
        .method<&T::getTexture>("getTexture")
        .method<&T::setTexture>("setTexture", nullable<1>)
        .method<&T::isOpacityModifyRGB>("isOpacityModifyRGB")
        .method<&T::setOpacityModifyRGB>("setOpacityModifyRGB")
        .method<&T::getColor>("getColor")
        .method<&T::setColor>("setColor")
        .method<&T::setOpacity>("setOpacity");
}

} // namespace

void bindSprites(Module& lua)
{
    bindAtlasNode(lua);
    bindSprite(lua);
    bindSpriteBatchNode(lua);
    // The factories bound for CCSprite make plain sprites, so this type gets a set of its own
    // under its own name.
    bindSpriteFactories(lua.type<CCGraySprite, CCSprite>("CCGraySprite"));
}

} // namespace curtain
