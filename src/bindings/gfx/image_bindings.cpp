#include "gfx/image.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

using T = CCImage;

bool initWithImageData(T& image, LuaUserData data, int length, T::Format format, int width, int height, int bits)
{
    return length > 0 && std::cmp_less_equal(length, data.block.size())
        && image.initWithImageData(data.block.first(length), format, width, height, bits);
}

} // namespace

void bindImage(Module& lua)
{
    lua.constant("kFmtJpg", T::kFmtJpg)
        .constant("kFmtPng", T::kFmtPng)
        .constant("kFmtTiff", T::kFmtTiff)
        .constant("kFmtWebp", T::kFmtWebp)
        .constant("kFmtRawData", T::kFmtRawData)
        .constant("kFmtUnKnown", T::kFmtUnKnown);

    lua.type<T, CCObject>("CCImage")
        .constructor<>()
        .destructor()
        .method<&T::initWithImageFile>("initWithImageFile", defaults(T::kFmtPng))
        .method<&T::initWithImageFileThreadSafe>("initWithImageFileThreadSafe", defaults(T::kFmtPng))
        .method<&initWithImageData>("initWithImageData", defaults(T::kFmtUnKnown, 0, 0, 8))
        .method<&T::hasAlpha>("hasAlpha")
        .method<&T::isPremultipliedAlpha>("isPremultipliedAlpha")
        .method<&T::getColor4B>("getColor4B")
        .method<&T::getColor4F>("getColor4F")
        .method<&T::saveToFile>("saveToFile", defaults(true))
        .method<&T::getWidth>("getWidth")
        .method<&T::getHeight>("getHeight")
        .method<&T::getBitsPerComponent>("getBitsPerComponent");
}

} // namespace curtain
