#pragma once

#include "base/bytes.h"

#include <optional>

namespace curtain::platform {

/// Pixels in memory: four bytes each in the order R, G, B, A, the top row first, with no padding between rows.
struct Bitmap {
    enum class Alpha { Opaque, Straight, Premultiplied };

    static constexpr int kMaxSide = 65535;
    /// As many as the largest texture has. Without it, a few bytes of header could claim 16 GB.
    static constexpr std::int64_t kMaxPixels = 16384 * 16384;

    static constexpr bool isValidSize(std::int64_t width, std::int64_t height)
    {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
    }

    /// All bytes zero. Nothing for a size that is not valid, or when there is no memory for it.
    static std::optional<Bitmap> blank(std::int64_t width, std::int64_t height, Alpha alpha);

    std::size_t bytesPerRow() const { return static_cast<std::size_t>(width) * 4; }

    /// Three bytes to a pixel: the alpha is dropped.
    Bytes rgbPixels() const;

    // Each does nothing unless the alpha is of the other kind.
    void premultiply();
    void unpremultiply();

    int width = 0;
    int height = 0;
    Bytes pixels;
    Alpha alpha = Alpha::Straight;
};

/// The most bytes that the pixels of one decoded picture may take: the setting "image.maxBitmapBytes", and never more
/// than a bitmap holds. A few bytes of header can claim a gigabyte, so every decoder asks this before it decodes.
std::int64_t largestPictureBytes();

} // namespace curtain::platform
