#pragma once

// The decoders that decodeImage chooses among.

#include "platform/image_codec.h"

namespace curtain::platform {

std::optional<Bitmap> decodeJpeg(ByteView file);
std::optional<Bitmap> decodePng(ByteView file);
std::optional<Bitmap> decodeTiff(ByteView file);

} // namespace curtain::platform
