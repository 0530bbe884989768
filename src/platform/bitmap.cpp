/*
 * Creates blank RGBA bitmaps and converts their pixels to RGB or between straight and
 * premultiplied alpha. Both alpha conversions work in place through scaleByAlpha and then update
 * `alpha`, which keeps a repeated call from scaling twice.
 */
#include "platform/bitmap.h"

#include "base/settings.h"

#include <algorithm>
#include <new>

namespace curtain::platform {

namespace {

/// Gives every colour component of the pixels that are not opaque to `scale(component, alpha)`.
template <class Scale>
void scaleByAlpha(Bytes& pixels, Scale scale)
{
    std::uint8_t* const end = pixels.data() + pixels.size();
    for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255)
            continue;
        // Zero alpha clears the colour, and also keeps unpremultiply from dividing by zero.
        for (int i = 0; i < 3; ++i)
            pixel[i] = static_cast<std::uint8_t>(alpha ? scale(pixel[i], alpha) : 0);
    }
}

} // namespace

std::int64_t largestPictureBytes()
{
    // Clamping comes before the cast, so a huge setting cannot overflow the integer.
    constexpr double kMostBytes = 4.0 * Bitmap::kMaxPixels;
    return static_cast<std::int64_t>(std::clamp(Settings::shared().number("image.maxBitmapBytes"), 0.0, kMostBytes));
}

std::optional<Bitmap> Bitmap::blank(std::int64_t width, std::int64_t height, Alpha alpha)
{
    // Must come first: it bounds the product below and makes the casts to int lossless.
    if (!isValidSize(width, height))
        return std::nullopt;
    try {
        return Bitmap{static_cast<int>(width), static_cast<int>(height), Bytes(width * height * 4), alpha};
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

Bytes Bitmap::rgbPixels() const
{
    Bytes rgb(pixels.size() / 4 * 3);
    for (std::size_t i = 0; i < pixels.size() / 4; ++i)
        std::copy_n(pixels.data() + i * 4, 3, rgb.data() + i * 3);
    return rgb;
}

void Bitmap::premultiply()
{
    if (alpha != Alpha::Straight)
        return;
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
    scaleByAlpha(pixels, [](unsigned value, unsigned opacity) { return (value * opacity + 127) / 255; });
    alpha = Alpha::Premultiplied;
}

void Bitmap::unpremultiply()
{
    if (alpha != Alpha::Premultiplied)
        return;
    // Rounding loses a little: that 100 comes back as 25564 / 128 = 199. The cap catches colours
    // greater than their alpha.
    scaleByAlpha(
        pixels, [](unsigned value, unsigned opacity) { return std::min((value * 255 + opacity / 2) / opacity, 255u); });
    alpha = Alpha::Straight;
}

} // namespace curtain::platform
