#pragma once

// The decoders that decodeImage chooses among.

#include "platform/image_codec.h"

namespace curtain::platform {

/// The bitmap to decode a file into, which each decoder asks for as soon as it knows the size. Nothing when a large
/// picture is claimed by a file far too short to hold it, or when the picture is larger than the bound, which
/// `tooLarge` (when given) is then told.
std::optional<Bitmap> bitmapFor(ByteView file, std::int64_t width, std::int64_t height, Bitmap::Alpha alpha,
                                PictureSize* tooLarge);

std::optional<Bitmap> decodeJpeg(ByteView file, PictureSize* tooLarge);
std::optional<Bitmap> decodePng(ByteView file, PictureSize* tooLarge);
std::optional<Bitmap> decodeTiff(ByteView file, PictureSize* tooLarge);

} // namespace curtain::platform
