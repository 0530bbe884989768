#include "platform/linux/images/decoders.h"

namespace curtain::platform {

namespace {

struct Format {
    std::string_view signature;
    std::optional<Bitmap> (*decode)(ByteView file);
};

constexpr Format kFormats[] = {
    {"\x89PNG", decodePng}, {"\xff\xd8\xff", decodeJpeg}, {"II", decodeTiff}, {"MM", decodeTiff}, {"RIFF", decodeWebp},
};

} // namespace

std::optional<Bitmap> decodeImage(ByteView file)
{
    for (const Format& format : kFormats) {
        if (asText(file).starts_with(format.signature))
            return format.decode(file);
    }
    return std::nullopt;
}

} // namespace curtain::platform
