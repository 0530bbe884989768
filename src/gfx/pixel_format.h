#pragma once

// The layouts in which a texture can keep its pixels.

#include "base/bytes.h"

namespace curtain {

/// Scripts can pass any number as a format.
enum CCTexture2DPixelFormat : int {
    kCCTexture2DPixelFormat_RGBA8888,
    kCCTexture2DPixelFormat_RGB888,
    kCCTexture2DPixelFormat_RGB565,
    kCCTexture2DPixelFormat_A8,
    kCCTexture2DPixelFormat_I8,
    kCCTexture2DPixelFormat_AI88,
    kCCTexture2DPixelFormat_RGBA4444,
    kCCTexture2DPixelFormat_RGB5A1,
    kCCTexture2DPixelFormat_PVRTC4,
    kCCTexture2DPixelFormat_PVRTC2,
    kCCTexture2DPixelFormat_Default = kCCTexture2DPixelFormat_RGBA8888,
};

struct PixelLayout {
    bool isCompressed() const { return glType == 0; }
    std::size_t bytesFor(std::size_t pixels) const { return pixels * bitsPerPixel / 8; }

    const char* name;
    unsigned bitsPerPixel;
    unsigned glFormat;
    unsigned glType;
    /// Turns RGBA8888 pixels into this layout. Null where nothing is to be done, or nothing can be.
    Bytes (*repack)(ByteView rgba);
};

/// Null for a number that is no format.
const PixelLayout* pixelLayout(CCTexture2DPixelFormat format);

} // namespace curtain
