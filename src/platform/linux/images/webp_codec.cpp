/*
 * Decodes WebP files in two steps: the header gives the size and alpha for bitmapFor to judge,
 * then libwebp writes straight RGBA directly into that bitmap.
 */
#include "platform/linux/images/decoders.h"

#include <webp/decode.h>

namespace curtain::platform {

std::optional<Bitmap> decodeWebp(ByteView file, PictureSize* tooLarge)
{
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(file.data(), file.size(), &features) != VP8_STATUS_OK)
        return std::nullopt;

    auto bitmap = bitmapFor(file, features.width, features.height,
                            features.has_alpha ? Bitmap::Alpha::Straight : Bitmap::Alpha::Opaque, tooLarge);
    if (!bitmap)
        return std::nullopt;
    const int stride = static_cast<int>(bitmap->bytesPerRow());
    // A null result means damaged or incomplete data, and the partly filled bitmap is dropped.
    if (!WebPDecodeRGBAInto(file.data(), file.size(), bitmap->pixels.data(), bitmap->pixels.size(), stride))
        return std::nullopt;
    return bitmap;
}

} // namespace curtain::platform
