#include "scene/drawing/clipping_node.h"
#include "scene/drawing/clipping_region_node.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

void bindClippingNode(Module& lua)
{
    using T = CCClippingNode;
    lua.type<T, CCNode>("CCClippingNode")
        .function<&T::create>("create", nullable<1>, defaults(nullptr))
        .function<&T::createWithParams>("createWithParams")
        .method<&T::getStencil>("getStencil")
        .method<&T::setStencil>("setStencil", nullable<1>)
        .method<&T::getAlphaThreshold>("getAlphaThreshold")
        .method<&T::setAlphaThreshold>("setAlphaThreshold")
        .method<&T::isInverted>("isInverted")
        .method<&T::setInverted>("setInverted");
}

void bindClippingRegionNode(Module& lua)
{
    using T = CCClippingRegionNode;
    lua.type<T, CCNode>("CCClippingRegionNode")
        .function("create", [] { return T::create(); })
        .function<&T::create>("create")
        .method<&T::getClippingRegion>("getClippingRegion")
        .method<&T::setClippingRegion>("setClippingRegion")
        .method<&T::isClippingEnabled>("isClippingEnabled")
        .method<&T::setClippingEnabled>("setClippingEnabled");
}

} // namespace

void bindClipping(Module& lua)
{
    bindClippingNode(lua);
    bindClippingRegionNode(lua);
}

} // namespace curtain
