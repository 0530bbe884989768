#pragma once

// The decoders that decodeImage chooses among.

#include "platform/image_codec.h"

namespace curtain::platform {

/// The bitmap to decode a file into. Nothing when a large picture is claimed by a file far too short to hold it.
std::optional<Bitmap> bitmapFor(ByteView file, std::int64_t width, std::int64_t height, Bitmap::Alpha alpha);

std::optional<Bitmap> decodeJpeg(ByteView file);
std::optional<Bitmap> decodePng(ByteView file);
std::optional<Bitmap> decodeTiff(ByteView file);

} // namespace curtain::platform
