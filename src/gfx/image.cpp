/*
 * Fills an image from a file, bytes in memory, raw pixels or a text, and writes it out or reads
 * single pixels. Encoded pictures pass through decode(), which picks the decoder and
 * premultiplies, and then through initWithBitmap(), where rendered text arrives too. Raw pixels
 * take a path of their own with a length check. Members are assigned after the checks have passed,
 * so a failure keeps the old picture.
 */
#include "gfx/image.h"

#include "base/log.h"
#include "files/file_utils.h"
#include "gfx/file_name.h"
#include "gfx/text_bitmap.h"
#include "platform/folders.h"
#include "platform/image_codec.h"

namespace curtain {

using platform::Bitmap;

bool CCImage::initWithImageFile(const std::string& path, Format format)
{
    return initWithImageFileThreadSafe(CCFileUtils::sharedFileUtils()->fullPathForFilename(path), format);
}

bool CCImage::initWithImageFileThreadSafe(const std::string& fullPath, Format format)
{
    const std::optional<Bytes> file = ZAVerizuRuza::getFileData(fullPath);
    // Raw data is refused here because a file brings no width and height with it.
    return file && format != kFmtRawData && decode(*file, format, fullPath);
}

bool CCImage::initWithImageData(ByteView bytes, Format format, int width, int height, int bitsPerComponent)
{
    if (format == kFmtRawData)
        return initWithRawData(bytes, width, height, bitsPerComponent);
    return decode(bytes, format, "A picture in memory");
}

bool CCImage::initWithFileData(ByteView file, std::string_view name)
{
    return decode(file, kFmtUnKnown, name);
}

bool CCImage::decode(ByteView file, Format format, std::string_view name)
{
    platform::PictureSize tooLarge;
    std::optional<Bitmap> bitmap =
        format == kFmtWebp ? platform::decodeWebp(file, &tooLarge) : platform::decodeImage(file, &tooLarge);
    // A width above 0 is how the decoder reports a picture refused for its size, so that other
    // failures do not log this line.
    if (tooLarge.width > 0)
        logPictureTooLarge(name, tooLarge);
    // WebP pixels keep the alpha state their decoder gave them; initWithBitmap() reads that state
    // from the bitmap.
    if (bitmap && format != kFmtWebp)
        bitmap->premultiply();
    return initWithBitmap(std::move(bitmap));
}

bool CCImage::initWithString(std::string_view text, const ccFontDefinition& definition)
{
    return initWithBitmap(renderText(text, definition));
}

bool CCImage::initWithBitmap(std::optional<Bitmap> bitmap)
{
    if (!bitmap)
        return false;
    m_bitmap = std::move(*bitmap);
    m_bitsPerComponent = 8;
    m_isPremultiplied = m_bitmap.alpha == Bitmap::Alpha::Premultiplied;
    return true;
}

bool CCImage::initWithRawData(ByteView bytes, int width, int height, int bitsPerComponent)
{
    // Dividing the length, instead of multiplying the sides, cannot overflow. For 2 x 2 pixels, 16
    // bytes give 16 / 4 / 2 = 2 rows and pass, while 15 give 1 and fail. Surplus bytes are cut off
    // below.
    if (!Bitmap::isValidSize(width, height) || bytes.size() / 4 / width < std::size_t(height))
        return false;
    // Raw pixels are read back from GL, so they are saved as premultiplied ones. Scripts are told that they are not.
    m_bitmap = {width, height, toBytes(bytes.first(std::size_t{4} * width * height)), Bitmap::Alpha::Premultiplied};
    m_bitsPerComponent = bitsPerComponent;
    m_isPremultiplied = false;
    return true;
}

bool CCImage::saveToFile(const std::string& path, bool toRGB) const
{
    if (m_bitmap.pixels.empty() || !CCFileUtils::sharedFileUtils()->isAbsolutePath(path))
        return false;
    // The choice of alpha matters to PNG alone; the JPEG branch ignores toRGB.
    const std::optional<Bytes> file =
        fileNameHolds(path, ".png") ? platform::encodePng(m_bitmap, !toRGB) : platform::encodeJpeg(m_bitmap);
    return file && platform::writeFileAtomically(path, *file);
}

ccColor4B CCImage::getColor4B(float x, float y) const
{
    const int column = saturate(x);
    const int row = saturate(y);
    if (column < 1 || column > getWidth() || row < 1 || row > getHeight())
        return {};
    // Counting from 1, (1, 1) is offset 0, and (3, 2) lies one row and 8 bytes in.
    const std::uint8_t* pixel = &m_bitmap.pixels[(row - 1) * m_bitmap.bytesPerRow() + (column - 1) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool isPictureAllowed(std::string_view name, std::int64_t width, std::int64_t height, int bytesPerPixel)
{
    // Both sides are bounded before they are multiplied, and the product is formed in 64 bits:
    // 4096 x 4096 at 4 bytes is 67108864.
    const bool fits = width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide
        && width * height * bytesPerPixel <= platform::largestPictureBytes();
    if (fits)
        return true;
    logPictureTooLarge(name, {width, height});
    return false;
}

void logPictureTooLarge(std::string_view name, platform::PictureSize size)
{
    CCEngineLog("{} is not decoded: its {} x {} pixels would take more than image.maxBitmapBytes", name, size.width,
                size.height);
}

} // namespace curtain
