/*
 * Converts between PNG files in memory and bitmaps through libpng's simplified API, whose calls
 * report failure by returning zero. Decoding reads the header first, so that bitmapFor can refuse
 * a size before any pixels are unpacked.
 */
#include "platform/linux/images/decoders.h"

#include <png.h>

namespace curtain::platform {

namespace {

struct PngImage : png_image {
    PngImage()
        : png_image{.version = PNG_IMAGE_VERSION}
    {
    }
    PngImage(const PngImage&) = delete;
    // Frees what libpng still holds when a decoding stops between the header and the pixels.
    ~PngImage() { png_image_free(this); }
};

Bytes straightPixels(Bitmap bitmap)
{
    // The bitmap came by value, so the caller's pixels stay as they were.
    bitmap.unpremultiply();
    return std::move(bitmap.pixels);
}

} // namespace

std::optional<Bitmap> decodePng(ByteView file, PictureSize* tooLarge)
{
    PngImage png;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()))
        return std::nullopt;

    // Must be read before the format is overwritten below with the one wanted for the output.
    const bool hasAlpha = png.format & PNG_FORMAT_FLAG_ALPHA;
    auto bitmap =
        bitmapFor(file, png.width, png.height, hasAlpha ? Bitmap::Alpha::Straight : Bitmap::Alpha::Opaque, tooLarge);
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB; // or 16-bit files would be taken as linear, and brightened
    if (!bitmap || !png_image_finish_read(&png, nullptr, bitmap->pixels.data(), 0, nullptr))
        return std::nullopt;
    return bitmap;
}

std::optional<Bytes> encodePng(const Bitmap& bitmap, bool withAlpha)
{
    if (bitmap.pixels.empty())
        return std::nullopt;

    PngImage png;
    png.width = bitmap.width;
    png.height = bitmap.height;
    png.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const Bytes pixels = withAlpha ? straightPixels(bitmap) : bitmap.rgbPixels();

    // An upper bound for the buffer; the write call replaces it with the number of bytes used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes file(size);
    if (!png_image_write_to_memory(&png, file.data(), &size, false, pixels.data(), 0, nullptr))
        return std::nullopt;
    file.resize(size);
    return file;
}

} // namespace curtain::platform
