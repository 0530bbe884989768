#include "platform/linux/text/text_shadow.h"

#include "platform/text_limits.h"

#include <algorithm>
#include <cstring>

namespace curtain::platform {

namespace {

constexpr double kShadowOpacity = 1.0 / 3;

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
        // As std::lerp and saturate give it for sums, which are never negative, without their branches.
        const float near = float(inner);
        const float far = float(outer);
        const float between = near + m_fraction * (far - near);
        const float rounded = (far > between ? between : far) / m_divisor + 0.5f;
        return static_cast<std::uint8_t>(static_cast<int>(std::min(rounded, 255.f)));
    }

private:
    int m_whole;
    float m_fraction;
    float m_divisor;
};

/// Replaces each of the `count` values of a row with its mean; values beyond the row count as zero.
void blurRow(std::uint8_t* values, int count, const BoxMean& mean, std::vector<int>& sums)
{
    int first = 0;
    while (first < count && values[first] == 0)
        ++first;
    if (first == count)
        return;
    int last = count - 1;
    while (values[last] == 0)
        --last;
    // Far from any value that is not zero, the mean is zero and stays so.
    const int reach = mean.reach();
    const int from = std::max(first - reach, 0);
    const int to = std::min(last + reach + 1, count);

    // sums[k] holds the values before the one `reach` before from + k, so that no window needs clamping.
    const int base = from - reach;
    sums.resize(std::size_t(to - from) + 2 * reach + 1);
    int* const total = sums.data();
    std::fill(total, total + first - base + 1, 0);
    for (int at = first; at <= last; ++at)
        total[at - base + 1] = total[at - base] + values[at];
    std::fill(total + last - base + 2, total + sums.size(), total[last - base + 1]);
    for (int at = 0; at < to - from; ++at)
        values[from + at] = mean(total[at + 2 * reach] - total[at + 1], total[at + 2 * reach + 1] - total[at]);
}

/// Moves the sums of a window of rows on by a row: adds the row that comes into it and takes away the one that leaves,
/// where there is such a row and it holds a value that is not zero.
void slide(std::vector<int>& sums, const std::uint8_t* entering, const std::uint8_t* leaving)
{
    int* const sum = sums.data();
    const int width = static_cast<int>(sums.size());
    if (entering && leaving) {
        for (int x = 0; x < width; ++x)
            sum[x] += entering[x] - leaving[x];
    } else if (entering) {
        for (int x = 0; x < width; ++x)
            sum[x] += entering[x];
    } else if (leaving) {
        for (int x = 0; x < width; ++x)
            sum[x] -= leaving[x];
    }
}

/// Replaces each value with the mean of those within the radius in its column, a row at a time, so that the reads
/// follow the memory: the sums of the windows of each column move down a row at each step, and the values that leave
/// them, which are already replaced, are kept as they were in a ring of rows.
void blurColumns(std::uint8_t* values, int width, int height, std::ptrdiff_t stride, const BoxMean& mean)
{
    const int reach = mean.reach();
    std::vector<bool> isBlank(height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* const row = values + y * stride;
        isBlank[y] = std::all_of(row, row + width, [](std::uint8_t value) { return value == 0; });
    }
    const int kept = std::min(reach + 1, height);
    std::vector<std::uint8_t> ring(std::size_t(kept) * width);
    // A row above as it was, and one below, or nothing where it is outside the picture or blank.
    const auto was = [&](int y) -> const std::uint8_t* {
        return y >= 0 && !isBlank[y] ? ring.data() + std::size_t(y % kept) * width : nullptr;
    };
    const auto ahead = [&](int y) -> const std::uint8_t* {
        return y < height && !isBlank[y] ? values + y * stride : nullptr;
    };

    // The windows of row y: of the whole radius, rows y - reach + 1 to y + reach - 1; one row wider, the outer. Before
    // the first row, they hold the rows below it that they reach.
    std::vector<int> inner(width, 0);
    std::vector<int> outer(width, 0);
    int setInOuter = 0;
    for (int y = 0; y < reach; ++y) {
        if (y < reach - 1)
            slide(inner, ahead(y), nullptr);
        slide(outer, ahead(y), nullptr);
        setInOuter += ahead(y) != nullptr;
    }
    for (int y = 0; y < height; ++y) {
        slide(inner, ahead(y + reach - 1), was(y - reach));
        slide(outer, ahead(y + reach), was(y - reach - 1));
        setInOuter += (ahead(y + reach) != nullptr) - (was(y - reach - 1) != nullptr);
        std::uint8_t* const row = values + y * stride;
        if (isBlank[y] && setInOuter == 0)
            continue;
        if (!isBlank[y])
            std::memcpy(ring.data() + std::size_t(y % kept) * width, row, width);
        const int* const near = inner.data();
        const int* const far = outer.data();
        for (int x = 0; x < width; ++x)
            row[x] = mean(near[x], far[x]);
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
        blurMask(mask.get(), std::min(shadow.blur, text_limits::kMaxBlur));

    cairo_set_operator(canvas, CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_rgba(canvas, 0, 0, 0, kShadowOpacity);
    cairo_mask_surface(canvas, mask.get(), 0, 0);
}

} // namespace curtain::platform
