/*
 * Scales a bitmap by area averaging, so a target pixel is the weighted mean of the source pixels
 * it covers. Scaling to a maximum size only works out the target size and leaves the rest to the
 * cropping function. That one picks a single factor for both axes and walks the target row by row,
 * with one Span per axis telling writeAverage which source pixels count and how much.
 */
#include "app/bridge/picture_scaling.h"

#include "base/saturate.h"
#include "base/system_log.h"
#include "platform/image_codec.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace curtain::QJUtils {

using platform::Bitmap;

namespace {

/// The stretch of one of the source's axes that a pixel of the target covers.
struct Span {
    // Lays the centres of both axes on each other, so an overflow is cut equally at both ends.
    // With 400 columns onto 100 at scale 0.5, pixel 0 covers 100 to 102, so first is 100 and last
    // is 101. The clamps keep rounding errors from indexing outside the source.
    Span(int pixel, int targetLength, int sourceLength, double scale)
        : from(sourceLength / 2.0 + (pixel - targetLength / 2.0) / scale)
        , to(from + 1 / scale)
        , first(std::clamp(saturate(from), 0, sourceLength - 1))
        , last(std::clamp(saturate(std::ceil(to)) - 1, first, sourceLength - 1))
    {
    }

    // With 3 source pixels onto 2, pixel 0 covers 0 to 1.5, and the shares are 2/3 and 1/3.
    double shareOf(int pixel) const { return (std::min(to, pixel + 1.0) - std::max(from, pixel + 0.0)) / (to - from); }

    double from;
    double to;
    int first;
    int last;
};

void writeAverage(const Bitmap& source, const Span& columns, const Span& rows, std::uint8_t* pixel)
{
    std::array<double, 4> sums{};
    for (int y = rows.first; y <= rows.last; ++y) {
        for (int x = columns.first; x <= columns.last; ++x) {
            const double weight = rows.shareOf(y) * columns.shareOf(x);
            for (int channel = 0; channel < 4; ++channel)
                sums[channel] += weight * source.pixels[y * source.bytesPerRow() + 4 * x + channel];
        }
    }
    // The added half rounds to the nearest value instead of down.
    std::ranges::transform(sums, pixel, [](double sum) { return saturate<std::uint8_t>(sum + 0.5); });
}

} // namespace

std::optional<Bitmap> imageByScalingToMaxSize(const Bitmap& image, int maxWidth)
{
    constexpr int kJpegQuality = 90;
    if (image.width < maxWidth) {
        const std::optional<Bytes> jpeg = platform::encodeJpeg(image, kJpegQuality);
        return jpeg ? platform::decodeImage(*jpeg) : std::nullopt;
    }
    // A 300 by 200 picture with a maxWidth of 100 becomes 150 by 100.
    const double shorter = std::min(image.width, image.height);
    const auto scaled = [&](double side) { return static_cast<float>(side * maxWidth / shorter); };
    return imageByScalingAndCroppingForSourceImage(image, {scaled(image.width), scaled(image.height)});
}

std::optional<Bitmap> imageByScalingAndCroppingForSourceImage(Bitmap image, const CCSize& targetSize)
{
    // Otherwise the colour of transparent pixels would bleed into their neighbours.
    image.premultiply();
    auto target =
        Bitmap::blank(saturate(std::ceil(targetSize.width)), saturate(std::ceil(targetSize.height)), image.alpha);
    // Has to come before the divisions by the source's sides below.
    if (!target || !Bitmap::isValidSize(image.width, image.height)) {
        systemLog("could not scale image");
        return std::nullopt;
    }

    // The larger factor makes the picture cover the target on both axes; the smaller would leave a
    // gap on one.
    const double scale = std::max(1.0 * target->width / image.width, 1.0 * target->height / image.height);
    std::uint8_t* pixel = target->pixels.data();
    for (int y = 0; y < target->height; ++y) {
        const Span rows(y, target->height, image.height, scale);
        for (int x = 0; x < target->width; ++x, pixel += 4)
            writeAverage(image, Span(x, target->width, image.width, scale), rows, pixel);
    }
    target->unpremultiply();
    return target;
}

} // namespace curtain::QJUtils
