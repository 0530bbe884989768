/*
 * Registers the layer types and CCScene with the script module. bindLayers is the entry point and
 * goes from base to derived: CCLayer, then CCLayerColor, then CCLayerGradient, which builds on the
 * colour layer, and last CCLayerMultiplex and CCScene, which both build on CCLayer. Keep that
 * order when adding a type.
 */
#include "base/array.h"
#include "base/array_members.h"
#include "script/binder/module.h"
#include "stage/layer_gradient.h"
#include "stage/layer_multiplex.h"
#include "stage/scene.h"

namespace curtain {

namespace {

void bindLayer(Module& lua)
{
    using T = CCLayer;
    lua.type<T, CCNode>("CCLayer")
        .function<&T::create>("create")
        .method<&T::setKeypadEnabled>("setKeypadEnabled")
        .method<&T::isKeypadEnabled>("isKeypadEnabled")
        .method<&T::setAccelerometerEnabled>("setAccelerometerEnabled")
        .method<&T::isAccelerometerEnabled>("isAccelerometerEnabled")
        .method<&T::setAccelerometerInterval>("setAccelerometerInterval");
}

void bindLayerColor(Module& lua)
{
    using T = CCLayerColor;
    // The forms of create take no argument, a colour, or a colour with width and height; a colour
    // and a width alone fit none of them. setColor and setOpacity are bound on CCNode as well and
    // are repeated here through CCLayerColor. getColor isn't repeated, so scripts use the one from
    // CCNode.
    lua.type<T, CCLayer>("CCLayerColor")
        .function<overload<>(&T::create)>("create")
        .function<overload<const ccColor4B&>(&T::create)>("create")
        .function<overload<const ccColor4B&, float, float>(&T::create)>("create")
        .method<&T::changeWidth>("changeWidth")
        .method<&T::changeHeight>("changeHeight")
        .method<&T::changeWidthAndHeight>("changeWidthAndHeight")
        .method<&T::getBlendFunc>("getBlendFunc")
        .method<&T::setBlendFunc>("setBlendFunc")
        .method<&T::setOpacityModifyRGB>("setOpacityModifyRGB")
        .method<&T::isOpacityModifyRGB>("isOpacityModifyRGB")
        .method<&T::setColor>("setColor")
        .method<&T::setOpacity>("setOpacity");
}

void bindLayerGradient(Module& lua)
{
    using T = CCLayerGradient;
    // A gradient is made with no arguments, with its start and end colours, or with both colours
    // and a direction. A single colour isn't one of the forms bound here.
    lua.type<T, CCLayerColor>("CCLayerGradient")
        .function<overload<>(&T::create)>("create")
        .function<overload<const ccColor4B&, const ccColor4B&>(&T::create)>("create")
        .function<overload<const ccColor4B&, const ccColor4B&, const CCPoint&>(&T::create)>("create")
        .method<&T::getStartColor>("getStartColor")
        .method<&T::setStartColor>("setStartColor")
        .method<&T::getEndColor>("getEndColor")
        .method<&T::setEndColor>("setEndColor")
        .method<&T::getStartOpacity>("getStartOpacity")
        .method<&T::setStartOpacity>("setStartOpacity")
        .method<&T::getEndOpacity>("getEndOpacity")
        .method<&T::setEndOpacity>("setEndOpacity")
        .method<&T::getVector>("getVector")
        .method<&T::setVector>("setVector")
        .method<&T::setCompressedInterpolation>("setCompressedInterpolation")
        .method<&T::isCompressedInterpolation>("isCompressedInterpolation");
}

void bindLayerMultiplex(Module& lua)
{
    using T = CCLayerMultiplex;
    lua.type<T, CCLayer>("CCLayerMultiplex")
        .function<overload<>(&T::create)>("create")
        .function("createWithArray",
                  [](const CCArray* layers) { return T::create(membersOf<CCLayer>(layers, "CCLayer")); })
        .function<&T::createWithLayer>("createWithLayer")
        .method<&T::addLayer>("addLayer")
        .method<&T::switchTo>("switchTo")
        .method<&T::switchToAndReleaseMe>("switchToAndReleaseMe");
}

} // namespace

void bindLayers(Module& lua)
{
    bindLayer(lua);
    bindLayerColor(lua);
    bindLayerGradient(lua);
    bindLayerMultiplex(lua);
    // In this class tree a scene is a CCLayer, so scripts can use the layer's keypad and
    // accelerometer methods on it.
    lua.type<CCScene, CCLayer>("CCScene").function<&CCScene::create>("create");
}

} // namespace curtain
