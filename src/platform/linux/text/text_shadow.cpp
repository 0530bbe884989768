#include "platform/linux/text/text_shadow.h"

#include <algorithm>

namespace curtain::platform {

namespace {

constexpr double kShadowOpacity = 1.0 / 3;
constexpr float kMaxBlur = 1000;

/// Replaces each of `count` values, `step` apart, with the mean of those within the radius, which need not be whole.
void boxBlur(std::uint8_t* values, int count, std::ptrdiff_t step, float radius, std::vector<int>& sums)
{
    sums.assign(count + 1, 0);
    int first = count;
    int last = -1;
    for (int i = 0; i < count; ++i) {
        sums[i + 1] = sums[i] + values[i * step];
        if (values[i * step] != 0) {
            first = std::min(first, i);
            last = i;
        }
    }
    const auto around = [&](int i, int reach) {
        return sums[std::min(i + reach + 1, count)] - sums[std::max(i - reach, 0)];
    };

    // Far from any value that is not zero, the mean is zero and stays so.
    const int whole = saturate(radius);
    const int end = last < 0 ? 0 : std::min(last + whole + 2, count);
    for (int i = std::max(first - whole - 1, 0); i < end; ++i) {
        const float total = std::lerp(float(around(i, whole)), float(around(i, whole + 1)), radius - whole);
        values[i * step] = saturate<std::uint8_t>(total / (2 * radius + 1) + 0.5f);
    }
}

/// Columns are blurred a strip at a time, each column of it copied out to lie in a row: one down the picture reads a
/// byte of each row, and in a large picture every such read would miss the cache.
constexpr int kStripWidth = 64;

void blurColumns(std::uint8_t* values, int columns, int height, std::ptrdiff_t stride, float radius,
                 std::vector<int>& sums, std::vector<std::uint8_t>& strip)
{
    strip.resize(std::size_t(columns) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < columns; ++x)
            strip[std::size_t(x) * height + y] = values[y * stride + x];
    }
    for (int x = 0; x < columns; ++x)
        boxBlur(strip.data() + std::size_t(x) * height, height, 1, radius, sums);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < columns; ++x)
            values[y * stride + x] = strip[std::size_t(x) * height + y];
    }
}

/// Three box blurs come close to a Gaussian one, here with a deviation of half the blur.
void blurMask(cairo_surface_t* mask, float blur)
{
    cairo_surface_flush(mask);
    std::uint8_t* values = cairo_image_surface_get_data(mask);
    const int width = cairo_image_surface_get_width(mask);
    const int height = cairo_image_surface_get_height(mask);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(mask);

    const float radius = (std::sqrt(blur * blur + 1) - 1) / 2;
    std::vector<int> sums;
    std::vector<std::uint8_t> strip;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxBlur(values + y * stride, width, 1, radius, sums);
        for (int x = 0; x < width; x += kStripWidth)
            blurColumns(values + x, std::min(kStripWidth, width - x), height, stride, radius, sums, strip);
    }
    cairo_surface_mark_dirty(mask);
}

} // namespace

void castShadow(cairo_t* canvas, const TextStyle::Shadow& shadow)
{
    cairo_surface_t* text = cairo_get_target(canvas);
    const Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, cairo_image_surface_get_width(text),
                                                  cairo_image_surface_get_height(text)));
    const Canvas maskCanvas(cairo_create(mask.get()));
    const auto bounded = [](float offset) { return saturate(offset * 256) / 256.0; }; // Cairo works in 24.8 bits
    cairo_set_source_surface(maskCanvas.get(), text, bounded(shadow.offset.width), -bounded(shadow.offset.height));
    cairo_paint(maskCanvas.get());
    if (shadow.blur > 0)
        blurMask(mask.get(), std::min(shadow.blur, kMaxBlur));

    cairo_set_operator(canvas, CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_rgba(canvas, 0, 0, 0, kShadowOpacity);
    cairo_mask_surface(canvas, mask.get(), 0, 0);
}

} // namespace curtain::platform
