#pragma once

// Reading and writing picture files in memory. Any thread may call these, and they print nothing.

#include "platform/bitmap.h"

namespace curtain::platform {

/// The width and height that a file claims.
struct PictureSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

/// Decodes PNG, JPEG, TIFF or WebP, whichever the content is. Nothing for a file that is cut short or damaged, and
/// nothing for a picture whose pixels would take more than `largestPictureBytes()`: that is seen from the header,
/// before any pixel is decoded, and `tooLarge` (when given) then gets the size that the file claims.
/// The alpha is of the kind that the format's library delivers, so look at it.
std::optional<Bitmap> decodeImage(ByteView file, PictureSize* tooLarge = nullptr);

/// The same for WebP alone. Its alpha is never premultiplied.
std::optional<Bitmap> decodeWebp(ByteView file, PictureSize* tooLarge = nullptr);

/// Without `withAlpha`, the colours are written as they stand and the alpha is dropped.
std::optional<Bytes> encodePng(const Bitmap& bitmap, bool withAlpha = true);

/// Drops the alpha. The quality is from 1 to 100.
std::optional<Bytes> encodeJpeg(const Bitmap& bitmap, int quality = 100);

} // namespace curtain::platform
