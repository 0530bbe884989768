#pragma once

#include "base/color.h"
#include "base/object.h"
#include "platform/image_codec.h"

#include <string>

namespace curtain {

struct ccFontDefinition;

/// A picture in memory, as 8-bit RGBA with the top row first: decoded, given or rendered from a text.
/// An initialiser that fails leaves the image as it was.
class CCImage : public CCObject {
public:
    /// Only WebP and raw data choose a decoder. With any other value the content decides.
    enum Format : int { kFmtJpg, kFmtPng, kFmtTiff, kFmtWebp, kFmtRawData, kFmtUnKnown };

    bool initWithImageFile(const std::string& path, Format format = kFmtPng);

    /// Does not resolve the path, so a worker thread may call it.
    bool initWithImageFileThreadSafe(const std::string& fullPath, Format format = kFmtPng);

    /// The size and the bits describe raw data, and are otherwise unused.
    bool initWithImageData(ByteView bytes, Format format = kFmtUnKnown, int width = 0, int height = 0,
                           int bitsPerComponent = 8);

    /// The bytes of a picture file, decoded by their content. The name is what the log calls them.
    bool initWithFileData(ByteView file, std::string_view name);

    bool initWithBitmap(std::optional<platform::Bitmap> bitmap);

    /// The definition's lengths are in pixels.
    bool initWithString(std::string_view text, const ccFontDefinition& definition);

    /// Takes a full path. PNG when the file's name holds ".png", and otherwise JPEG.
    bool saveToFile(const std::string& path, bool toRGB = true) const;

    int getWidth() const { return m_bitmap.width; }
    int getHeight() const { return m_bitmap.height; }
    int getBitsPerComponent() const { return m_bitsPerComponent; }
    ByteView getData() const { return m_bitmap.pixels; }

    /// True for every image with data, since all have four bytes to a pixel.
    bool hasAlpha() const { return !m_bitmap.pixels.empty(); }
    bool isPremultipliedAlpha() const { return m_isPremultiplied; }

    // Columns and rows count from 1. Outside the image all four components are 0.
    ccColor4B getColor4B(float x, float y) const;
    ccColor4F getColor4F(float x, float y) const { return ccc4FFromccc4B(getColor4B(x, y)); }

private:
    bool decode(ByteView file, Format format, std::string_view name);
    bool initWithRawData(ByteView bytes, int width, int height, int bitsPerComponent);

    platform::Bitmap m_bitmap;
    int m_bitsPerComponent = 0;
    bool m_isPremultiplied = false;
};

/// Whether the pixels of a picture of that size, at that many bytes each, stay within the bound of
/// `platform::largestPictureBytes()`. Where they do not, the log says so once, naming the file.
bool isPictureAllowed(std::string_view name, std::int64_t width, std::int64_t height, int bytesPerPixel = 4);

/// The log's line for a picture refused for its size.
void logPictureTooLarge(std::string_view name, platform::PictureSize size);

} // namespace curtain
