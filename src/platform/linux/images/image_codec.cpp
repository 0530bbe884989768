#include "platform/linux/images/decoders.h"

#include <algorithm>

namespace curtain::platform {

namespace {

struct Format {
    std::string_view signature;
    std::optional<Bitmap> (*decode)(ByteView file, PictureSize* tooLarge);
};

constexpr Format kFormats[] = {
    {"\x89PNG", decodePng}, {"\xff\xd8\xff", decodeJpeg}, {"II", decodeTiff}, {"MM", decodeTiff}, {"RIFF", decodeWebp},
};

} // namespace

std::optional<Bitmap> bitmapFor(ByteView file, std::int64_t width, std::int64_t height, Bitmap::Alpha alpha,
                                PictureSize* tooLarge)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;
    if (!Bitmap::isValidSize(width, height) || width * height * 4 > largestPictureBytes()) {
        if (tooLarge)
            *tooLarge = {width, height};
        return std::nullopt;
    }
    // WebP packs a blank picture of any size into a few bytes, so the usual sizes are always believed.
    constexpr std::int64_t kAlwaysBelieved = 4096 * 4096;
    // No PNG holds more: eight pixels to a byte, and deflate's best ratio.
    constexpr std::int64_t kPixelsPerByte = 8 * 1032;
    if (width * height > std::max(kAlwaysBelieved, std::ssize(file) * kPixelsPerByte))
        return std::nullopt;
    return Bitmap::blank(width, height, alpha);
}

std::optional<Bitmap> decodeImage(ByteView file, PictureSize* tooLarge)
{
    for (const Format& format : kFormats) {
        if (asText(file).starts_with(format.signature))
            return format.decode(file, tooLarge);
    }
    return std::nullopt;
}

} // namespace curtain::platform
