#include "gfx/image.h"
#include "scene/drawing/render_texture.h"
#include "scene/sprites/sprite.h"
#include "script/binder/module.h"

namespace curtain {

void bindRenderTexture(Module& lua)
{
    using T = CCRenderTexture;
    lua.type<T, CCNode>("CCRenderTexture")
        .function<&T::create>("create", defaults(kCCTexture2DPixelFormat_RGBA8888, 0))
        .method<&T::begin>("begin")
        .method<overload<float, float, float, float>(&T::beginWithClear)>("beginWithClear")
        .method<overload<float, float, float, float, float>(&T::beginWithClear)>("beginWithClear")
        .method<overload<float, float, float, float, float, int>(&T::beginWithClear)>("beginWithClear")
        .method<&T::endToLua>("endToLua")
        .method<&T::clear>("clear")
        .method<&T::clearDepth>("clearDepth")
        .method<&T::clearStencil>("clearStencil")
        .method<&T::getSprite>("getSprite")
        .method<&T::newCCImage>("newCCImage", defaults(true), owned)
        .method<overload<const std::string&>(&T::saveToFile)>("saveToFile")
        .method<overload<const std::string&, int>(&T::saveToFile)>("saveToFile")
        .method<&T::getClearFlags>("getClearFlags")
        .method<&T::setClearFlags>("setClearFlags")
        .method<&T::getClearColor>("getClearColor")
        .method<&T::setClearColor>("setClearColor")
        .method<&T::getClearDepth>("getClearDepth")
        .method<&T::setClearDepth>("setClearDepth")
        .method<&T::getClearStencil>("getClearStencil")
        .method<&T::setClearStencil>("setClearStencil")
        .method<&T::isAutoDraw>("isAutoDraw")
        .method<&T::setAutoDraw>("setAutoDraw");
}

} // namespace curtain
