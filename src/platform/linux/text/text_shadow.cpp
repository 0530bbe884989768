#include "platform/linux/text/text_shadow.h"

#include <algorithm>
#include <cstring>

namespace curtain::platform {

namespace {

constexpr double kShadowOpacity = 1.0 / 3;
constexpr float kMaxBlur = 1000;

/// The mean of the values within a radius of each, which need not be whole: between the means over the whole part of
/// the radius and over one value further on either side, from the sums of those.
class BoxMean {
public:
    explicit BoxMean(float radius)
        : m_whole(saturate(radius))
        , m_fraction(radius - m_whole)
        , m_divisor(2 * radius + 1)
    {
    }

    /// Values that far on either side count in the wider sum.
    int reach() const { return m_whole + 1; }

    std::uint8_t operator()(int inner, int outer) const
    {
        // As std::lerp gives it for sums, which are never negative, without its branches.
        const float near = float(inner);
        const float far = float(outer);
        const float between = near + m_fraction * (far - near);
        return saturate<std::uint8_t>((far > between ? between : far) / m_divisor + 0.5f);
    }

private:
    int m_whole;
    float m_fraction;
    float m_divisor;
};

/// Replaces each of the `count` values of a row with its mean; values beyond the row count as zero.
void blurRow(std::uint8_t* values, int count, const BoxMean& mean, std::vector<int>& sums)
{
    // sums[k] holds the values before the (k - reach)th, so that the windows around each value need no clamping.
    const int reach = mean.reach();
    sums.assign(std::size_t(count) + 2 * reach + 1, 0);
    int first = count;
    int last = -1;
    for (int i = 0; i < count; ++i) {
        sums[i + reach + 1] = sums[i + reach] + values[i];
        if (values[i] != 0) {
            first = std::min(first, i);
            last = i;
        }
    }
    if (last < 0)
        return;
    std::fill(sums.begin() + count + reach + 1, sums.end(), sums[count + reach]);

    // Far from any value that is not zero, the mean is zero and stays so.
    const int end = std::min(last + reach + 1, count);
    for (int i = std::max(first - reach, 0); i < end; ++i)
        values[i] = mean(sums[i + 2 * reach] - sums[i + 1], sums[i + 2 * reach + 1] - sums[i]);
}

/// Replaces each value with the mean of those within the radius in its column, a row at a time, so that the reads
/// follow the memory: the sums of the windows of each column move down a row at each step, and the values that leave
/// them, which are already replaced, are kept as they were in a ring of rows.
void blurColumns(std::uint8_t* values, int width, int height, std::ptrdiff_t stride, const BoxMean& mean)
{
    const int reach = mean.reach();
    const auto row = [&](int y) { return values + y * stride; };
    std::vector<bool> isBlank(height);
    for (int y = 0; y < height; ++y)
        isBlank[y] = std::all_of(row(y), row(y) + width, [](std::uint8_t value) { return value == 0; });

    std::vector<int> inner(width, 0);
    std::vector<int> outer(width, 0);
    const auto add = [&](std::vector<int>& sums, const std::uint8_t* line, int sign) {
        for (int x = 0; x < width; ++x)
            sums[x] += sign * line[x];
    };
    // Before the first row, the windows hold the rows below it that they reach.
    for (int y = 0; y < std::min(reach, height); ++y) {
        if (isBlank[y])
            continue;
        if (y < reach - 1)
            add(inner, row(y), 1);
        add(outer, row(y), 1);
    }

    const int kept = std::min(reach + 1, height);
    std::vector<std::uint8_t> ring(std::size_t(kept) * width);
    const auto was = [&](int y) { return ring.data() + std::size_t(y % kept) * width; };
    int nonBlankInWindow = 0;
    for (int y = 0; y < std::min(reach, height); ++y)
        nonBlankInWindow += !isBlank[y];
    for (int y = 0; y < height; ++y) {
        // The windows of row y: of the whole radius, rows y - reach + 1 to y + reach - 1; one row wider, the outer.
        if (y + reach - 1 < height && !isBlank[y + reach - 1])
            add(inner, row(y + reach - 1), 1);
        if (y + reach < height) {
            if (!isBlank[y + reach])
                add(outer, row(y + reach), 1);
            nonBlankInWindow += !isBlank[y + reach];
        }
        if (y - reach >= 0 && !isBlank[y - reach])
            add(inner, was(y - reach), -1);
        if (y - reach - 1 >= 0) {
            if (!isBlank[y - reach - 1])
                add(outer, was(y - reach - 1), -1);
            nonBlankInWindow -= !isBlank[y - reach - 1];
        }
        if (!isBlank[y])
            std::memcpy(was(y), row(y), width);
        if (nonBlankInWindow == 0)
            continue;
        std::uint8_t* const line = row(y);
        for (int x = 0; x < width; ++x)
            line[x] = mean(inner[x], outer[x]);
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

    const BoxMean mean((std::sqrt(blur * blur + 1) - 1) / 2);
    std::vector<int> sums;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            blurRow(values + y * stride, width, mean, sums);
        blurColumns(values, width, height, stride, mean);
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
