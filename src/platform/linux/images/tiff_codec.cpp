/*
 * Decodes TIFF files from memory by giving libtiff callbacks that act on a Source as if it were an
 * open file. decodeTiff reads the picture's properties, works out what its alpha will mean, gets a
 * bitmap from bitmapFor and lets libtiff fill it. The Source has to outlive the TIFF handle, which
 * keeps a pointer to it.
 */
#include "platform/linux/images/decoders.h"

#include <tiffio.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <memory>

namespace curtain::platform {

namespace {

// A pixel word holds red in its lowest byte, so only a little-endian machine stores it as R, G, B,
// A.
static_assert(std::endian::native == std::endian::little, "libtiff's pixel words are taken as R, G, B, A bytes");

/// The file that libtiff reads.
struct Source {
    ByteView bytes;
    toff_t position = 0;
};

tmsize_t readSource(thandle_t handle, void* buffer, tmsize_t count)
{
    auto& source = *static_cast<Source*>(handle);
    // A seek may have gone past the end. With 100 bytes, position 90 and a count of 20, 10 bytes
    // are copied; from position 150, none.
    const ByteView rest = source.bytes.subspan(std::min<toff_t>(source.position, source.bytes.size()));
    const std::size_t taken = std::min<std::size_t>(count, rest.size());
    std::copy_n(rest.data(), taken, static_cast<std::uint8_t*>(buffer));
    source.position += taken;
    return static_cast<tmsize_t>(taken);
}

toff_t sourceSize(thandle_t handle)
{
    return static_cast<Source*>(handle)->bytes.size();
}

toff_t seekSource(thandle_t handle, toff_t offset, int whence)
{
    toff_t& position = static_cast<Source*>(handle)->position;
    // Negative offsets arrive as huge unsigned numbers and work by wrapping round: -10 from the
    // end of 100 bytes gives 90.
    return position = offset + (whence == SEEK_CUR ? position : whence == SEEK_END ? sourceSize(handle) : 0);
}

std::unique_ptr<TIFF, decltype(&TIFFClose)> openTiff(Source& source)
{
    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                   TIFFOpenOptionsFree);
    // Returning 1 marks the message as handled, which keeps libtiff from passing it to its global
    // handler.
    const auto staySilent = [](TIFF*, void*, const char*, const char*, va_list) { return 1; };
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), staySilent, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), staySilent, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), Bitmap::kMaxPixels * 4);

    const auto write = [](thandle_t, void*, tmsize_t) { return tmsize_t(0); };
    const auto close = [](thandle_t) { return 0; };
    return {TIFFClientOpenExt("image", "r", &source, readSource, write, seekSource, close, sourceSize, nullptr, nullptr,
                              options.get()),
            TIFFClose};
}

} // namespace

std::optional<Bitmap> decodeTiff(ByteView file, PictureSize* tooLarge)
{
    Source source{file};
    const auto tiff = openTiff(source);
    TIFFRGBAImage image;
    char reason[1024];
    // The true makes libtiff stop at the first damaged part and fail, where it would otherwise
    // carry on with the rest.
    if (!tiff || !TIFFRGBAImageBegin(&image, tiff.get(), true, reason))
        return std::nullopt;
    // Declared after the handle so that it is released before TIFFClose runs.
    const std::unique_ptr<TIFFRGBAImage, decltype(&TIFFRGBAImageEnd)> end(&image, TIFFRGBAImageEnd);

    // libtiff multiplies the alpha into colour pictures, but not into grey ones whose samples are interleaved.
    const bool isGrey = image.photometric == PHOTOMETRIC_MINISBLACK || image.photometric == PHOTOMETRIC_MINISWHITE;
    const bool staysStraight = image.alpha == EXTRASAMPLE_UNASSALPHA && isGrey && image.isContig;
    const auto alpha = staysStraight ? Bitmap::Alpha::Straight : Bitmap::Alpha::Premultiplied;

    auto bitmap = bitmapFor(file, image.width, image.height, image.alpha ? alpha : Bitmap::Alpha::Opaque, tooLarge);
    // libtiff would otherwise put the bottom row first.
    image.req_orientation = ORIENTATION_TOPLEFT;
    if (!bitmap
        || !TIFFRGBAImageGet(&image, reinterpret_cast<std::uint32_t*>(bitmap->pixels.data()), image.width,
                             image.height))
        return std::nullopt;
    return bitmap;
}

} // namespace curtain::platform
