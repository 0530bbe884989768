#include "gfx/font_definition.h"
#include "gfx/gl.h"
#include "gfx/pixel_format.h"
#include "script/binder/module.h"

namespace curtain {

void bindGfxConstants(Module& lua)
{
    lua.constant("GL_ZERO", GL_ZERO)
        .constant("GL_ONE", GL_ONE)
        .constant("GL_SRC_COLOR", GL_SRC_COLOR)
        .constant("GL_ONE_MINUS_SRC_COLOR", GL_ONE_MINUS_SRC_COLOR)
        .constant("GL_SRC_ALPHA", GL_SRC_ALPHA)
        .constant("GL_ONE_MINUS_SRC_ALPHA", GL_ONE_MINUS_SRC_ALPHA)
        .constant("GL_DST_ALPHA", GL_DST_ALPHA)
        .constant("GL_ONE_MINUS_DST_ALPHA", GL_ONE_MINUS_DST_ALPHA)
        .constant("GL_DST_COLOR", GL_DST_COLOR)
        .constant("GL_ONE_MINUS_DST_COLOR", GL_ONE_MINUS_DST_COLOR);

    lua.constant("kCCVerticalTextAlignmentTop", kCCVerticalTextAlignmentTop)
        .constant("kCCVerticalTextAlignmentCenter", kCCVerticalTextAlignmentCenter)
        .constant("kCCVerticalTextAlignmentBottom", kCCVerticalTextAlignmentBottom)
        .constant("kCCTextAlignmentLeft", kCCTextAlignmentLeft)
        .constant("kCCTextAlignmentCenter", kCCTextAlignmentCenter)
        .constant("kCCTextAlignmentRight", kCCTextAlignmentRight);

    lua.constant("kCCTexture2DPixelFormat_RGBA8888", kCCTexture2DPixelFormat_RGBA8888)
        .constant("kCCTexture2DPixelFormat_RGB888", kCCTexture2DPixelFormat_RGB888)
        .constant("kCCTexture2DPixelFormat_RGB565", kCCTexture2DPixelFormat_RGB565)
        .constant("kCCTexture2DPixelFormat_A8", kCCTexture2DPixelFormat_A8)
        .constant("kCCTexture2DPixelFormat_I8", kCCTexture2DPixelFormat_I8)
        .constant("kCCTexture2DPixelFormat_AI88", kCCTexture2DPixelFormat_AI88)
        .constant("kCCTexture2DPixelFormat_RGBA4444", kCCTexture2DPixelFormat_RGBA4444)
        .constant("kCCTexture2DPixelFormat_RGB5A1", kCCTexture2DPixelFormat_RGB5A1)
        .constant("kCCTexture2DPixelFormat_PVRTC4", kCCTexture2DPixelFormat_PVRTC4)
        .constant("kCCTexture2DPixelFormat_PVRTC2", kCCTexture2DPixelFormat_PVRTC2)
        .constant("kCCTexture2DPixelFormat_Default", kCCTexture2DPixelFormat_Default)
        .constant("kTexture2DPixelFormat_RGBA8888", kCCTexture2DPixelFormat_RGBA8888)
        .constant("kTexture2DPixelFormat_RGB888", kCCTexture2DPixelFormat_RGB888)
        .constant("kTexture2DPixelFormat_RGB565", kCCTexture2DPixelFormat_RGB565)
        .constant("kTexture2DPixelFormat_A8", kCCTexture2DPixelFormat_A8)
        .constant("kTexture2DPixelFormat_RGBA4444", kCCTexture2DPixelFormat_RGBA4444)
        .constant("kTexture2DPixelFormat_RGB5A1", kCCTexture2DPixelFormat_RGB5A1)
        .constant("kTexture2DPixelFormat_Default", kCCTexture2DPixelFormat_Default);
}

} // namespace curtain
