#include "gfx/gl_program.h"
#include "gfx/image.h"
#include "gfx/texture_cache.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

void bindTexParams(Module& lua)
{
    using T = ccTexParams;
    lua.type<T>("ccTexParams")
        .constructor<>()
        .destructor()
        .field<&T::minFilter>("minFilter")
        .field<&T::magFilter>("magFilter")
        .field<&T::wrapS>("wrapS")
        .field<&T::wrapT>("wrapT");
}

void bindTexture(Module& lua)
{
    using T = CCTexture2D;
    lua.type<T, CCObject>("CCTexture2D")
        .method<&T::setTexParameters>("setTexParameters")
        .method<&T::setAntiAliasTexParameters>("setAntiAliasTexParameters")
        .method<&T::setAliasTexParameters>("setAliasTexParameters")
        .method<&T::generateMipmap>("generateMipmap")
        .method<&T::stringForFormat>("stringForFormat")
        .method("bitsPerPixelForFormat",
                [](T&, CCTexture2DPixelFormat format) { return T::bitsPerPixelForFormat(format); })
        .method("bitsPerPixelForFormat", [](T& texture) { return texture.bitsPerPixelForFormat(); })
        .function<&T::setDefaultAlphaPixelFormat>("setDefaultAlphaPixelFormat")
        .function("defaultAlphaPixelFormat", [] { return static_cast<unsigned>(T::defaultAlphaPixelFormat()); })
        .function<&T::PVRImagesHavePremultipliedAlpha>("PVRImagesHavePremultipliedAlpha")
        .method<&T::getContentSizeInPixels>("getContentSizeInPixels")
        .method<&T::getPixelFormat>("getPixelFormat")
        .method<&T::getPixelsWide>("getPixelsWide")
        .method<&T::getPixelsHigh>("getPixelsHigh")
        .method<&T::getName>("getName")
        .method<&T::getMaxS>("getMaxS")
        .method<&T::getMaxT>("getMaxT")
        .method<&T::getContentSize>("getContentSize")
        .method<&T::getShaderProgram>("getShaderProgram")
        .method<&T::drawAtPoint>("drawAtPoint")
        .method<&T::drawInRect>("drawInRect")
        .method<&T::hasPremultipliedAlpha>("hasPremultipliedAlpha")
        .method<&T::hasMipmaps>("hasMipmaps");
}

Ref<CCTexture2D> uncachedTextureOf(CCTextureCache& cache, CCImage* image, const char* /*nilKey*/)
{
    return Ref<CCTexture2D>::adopt(cache.addUIImage(image, nullptr));
}

void removeTextureForKey(CCTextureCache& cache, const char* key)
{
    if (key)
        cache.removeTextureForKey(key);
}

void bindTextureCache(Module& lua)
{
    using T = CCTextureCache;
    lua.type<T, CCObject>("CCTextureCache")
        .function<&T::sharedTextureCache>("sharedTextureCache")
        .function<&T::purgeSharedTextureCache>("purgeSharedTextureCache")
        .function<&T::reloadAllTextures>("reloadAllTextures")
        .method<&T::addImage>("addImage")
        .method<overload<const std::string&, ScriptHandler>(&T::addImageAsync)>("addImageAsync")
        .method<&T::addUIImage>("addUIImage", nullable<1>)
        .method<&uncachedTextureOf>("addUIImage", nullable<1, 2>, owned)
        .method<&T::addPVRImage>("addPVRImage")
        .method<&T::addETCImage>("addETCImage")
        .method<&T::textureForKey>("textureForKey")
        .method<&T::snapshotTextures>("snapshotTextures")
        .method<&T::dumpCachedTextureInfo>("dumpCachedTextureInfo")
        .method<&T::removeAllTextures>("removeAllTextures")
        .method<&T::removeUnusedTextures>("removeUnusedTextures")
        .method<&T::removeTexture>("removeTexture", nullable<1>)
        .method<&removeTextureForKey>("removeTextureForKey", nullable<1>);
}

} // namespace

void bindTextures(Module& lua)
{
    bindTexParams(lua);
    bindTexture(lua);
    bindTextureCache(lua);
}

} // namespace curtain
