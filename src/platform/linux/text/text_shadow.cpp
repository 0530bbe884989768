#include "platform/linux/text/text_shadow.h"

#include "platform/text_limits.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace curtain::platform {

namespace {

// The loops over a picture's values, a few at once, take wider registers where the processor has them: each is made
// twice, and the one that the processor can run is called. No operation in them is fused or reordered, so that the
// values are the same either way.
bool hasWiderRegisters()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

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

std::vector<std::uint8_t>& paddedRow()
{
    static std::vector<std::uint8_t> row;
    return row;
}

/// The means of `count` values, which `padded` holds with `kReach` values before and after them.
template <int kReach>
[[gnu::always_inline]] inline void blurNarrowlyHere(const std::uint8_t* padded, std::uint8_t* means, int count,
                                                    const BoxMean& mean)
{
    for (int at = 0; at < count; ++at) {
        int inner = 0;
        for (int offset = 1; offset < 2 * kReach; ++offset)
            inner += padded[at + offset];
        means[at] = mean(inner, inner + padded[at] + padded[at + 2 * kReach]);
    }
}

template <int kReach>
[[gnu::target("avx2")]] void blurNarrowlyWider(const std::uint8_t* padded, std::uint8_t* means, int count,
                                               const BoxMean& mean)
{
    blurNarrowlyHere<kReach>(padded, means, count, mean);
}

template <int kReach>
void blurNarrowly(const std::uint8_t* padded, std::uint8_t* means, int count, const BoxMean& mean)
{
    if (hasWiderRegisters())
        blurNarrowlyWider<kReach>(padded, means, count, mean);
    else
        blurNarrowlyHere<kReach>(padded, means, count, mean);
}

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

    if (reach <= 4) {
        // A narrow window is summed value by value, many values at once, where running sums would each wait for the
        // one before.
        std::vector<std::uint8_t>& padded = paddedRow();
        padded.assign(std::size_t(to - from) + 2 * reach, 0);
        std::copy(values + first, values + last + 1, padded.begin() + (first - from + reach));
        const auto blur = [&]<int kReach>() { blurNarrowly<kReach>(padded.data(), values + from, to - from, mean); };
        reach == 1       ? blur.template operator()<1>()
            : reach == 2 ? blur.template operator()<2>()
            : reach == 3 ? blur.template operator()<3>()
                         : blur.template operator()<4>();
        return;
    }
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
/// The means of each column's values within a narrow window: of the rows as they were, each from the few rows around
/// it, row by row and many values at once.
template <int kReach>
[[gnu::always_inline]] inline void blurColumnsNarrowlyHere(std::uint8_t* values, int width, int height,
                                                           std::ptrdiff_t stride, const BoxMean& mean)
{
    static std::vector<std::uint8_t> was;
    const auto columns = std::size_t(width);
    // The rows as they were, with blank ones above and below.
    was.assign(columns * (height + 2 * kReach), 0);
    std::vector<bool> isBlank(std::size_t(height) + 2 * kReach, true);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* const row = values + y * stride;
        isBlank[std::size_t(y + kReach)] = std::all_of(row, row + width, [](std::uint8_t value) { return value == 0; });
        if (!isBlank[std::size_t(y + kReach)])
            std::memcpy(was.data() + std::size_t(y + kReach) * columns, row, columns);
    }
    for (int y = 0; y < height; ++y) {
        // Far from any row with a value that is not zero, the mean is zero and stays so.
        if (std::all_of(isBlank.begin() + y, isBlank.begin() + y + 2 * kReach + 1, [](bool blank) { return blank; }))
            continue;
        const std::uint8_t* const window = was.data() + std::size_t(y) * columns;
        std::uint8_t* const row = values + y * stride;
        for (int x = 0; x < width; ++x) {
            int inner = 0;
            for (int offset = 1; offset < 2 * kReach; ++offset)
                inner += window[std::size_t(offset) * columns + x];
            row[x] = mean(inner, inner + window[x] + window[std::size_t(2 * kReach) * columns + x]);
        }
    }
}

template <int kReach>
[[gnu::target("avx2")]] void blurColumnsNarrowlyWider(std::uint8_t* values, int width, int height,
                                                      std::ptrdiff_t stride, const BoxMean& mean)
{
    blurColumnsNarrowlyHere<kReach>(values, width, height, stride, mean);
}

template <int kReach>
void blurColumnsNarrowly(std::uint8_t* values, int width, int height, std::ptrdiff_t stride, const BoxMean& mean)
{
    if (hasWiderRegisters())
        blurColumnsNarrowlyWider<kReach>(values, width, height, stride, mean);
    else
        blurColumnsNarrowlyHere<kReach>(values, width, height, stride, mean);
}

void blurColumns(std::uint8_t* values, int width, int height, std::ptrdiff_t stride, const BoxMean& mean)
{
    const int reach = mean.reach();
    if (reach <= 4) {
        reach == 1       ? blurColumnsNarrowly<1>(values, width, height, stride, mean)
            : reach == 2 ? blurColumnsNarrowly<2>(values, width, height, stride, mean)
            : reach == 3 ? blurColumnsNarrowly<3>(values, width, height, stride, mean)
                         : blurColumnsNarrowly<4>(values, width, height, stride, mean);
        return;
    }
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

/// The text's alpha moved by whole pixels, as Cairo paints it into an empty mask.
void copyAlpha(cairo_surface_t* text, cairo_surface_t* mask, int right, int down)
{
    cairo_surface_flush(text);
    cairo_surface_flush(mask);
    const int width = cairo_image_surface_get_width(mask);
    const int height = cairo_image_surface_get_height(mask);
    const std::uint8_t* const from = cairo_image_surface_get_data(text);
    std::uint8_t* const to = cairo_image_surface_get_data(mask);
    const std::ptrdiff_t fromStride = cairo_image_surface_get_stride(text);
    const std::ptrdiff_t toStride = cairo_image_surface_get_stride(mask);
    const int first = std::clamp(right, 0, width);
    const int last = std::clamp(width + right, 0, width);
    for (int y = std::clamp(down, 0, height); y < std::clamp(height + down, 0, height); ++y) {
        const std::uint8_t* const source = from + (y - down) * fromStride;
        std::uint8_t* const row = to + y * toStride;
        for (int x = first; x < last; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, source + std::ptrdiff_t(x - right) * 4, 4);
            row[x] = static_cast<std::uint8_t>(pixel >> 24);
        }
    }
    cairo_surface_mark_dirty(mask);
}

/// Black at kShadowOpacity through the mask, under the text, as Cairo draws it so: the opacity as a byte, times the
/// mask's value and times what the text leaves uncovered, each product of bytes rounded as Cairo rounds it, added to
/// the text's alpha; black adds nothing to its colours.
[[gnu::always_inline]] inline void castUnderHere(cairo_surface_t* text, cairo_surface_t* mask)
{
    constexpr auto kOpacity = static_cast<std::uint8_t>(static_cast<int>(kShadowOpacity * 65535) >> 8);
    const auto times = [](unsigned a, unsigned b) {
        const unsigned product = a * b + 0x80;
        return (product + (product >> 8)) >> 8;
    };
    cairo_surface_flush(text);
    cairo_surface_flush(mask);
    const int width = cairo_image_surface_get_width(mask);
    const int height = cairo_image_surface_get_height(mask);
    std::uint8_t* const pixels = cairo_image_surface_get_data(text);
    const std::uint8_t* const values = cairo_image_surface_get_data(mask);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(text);
    const std::ptrdiff_t maskStride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* const row = pixels + y * stride;
        const std::uint8_t* const under = values + y * maskStride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + std::ptrdiff_t(x) * 4, 4);
            const unsigned alpha = pixel >> 24;
            const unsigned added = times(times(kOpacity, under[x]), 255 - alpha);
            pixel = (pixel & 0x00ffffff) | std::min(alpha + added, 255u) << 24;
            std::memcpy(row + std::ptrdiff_t(x) * 4, &pixel, 4);
        }
    }
    cairo_surface_mark_dirty(text);
}

[[gnu::target("avx2")]] void castUnderWider(cairo_surface_t* text, cairo_surface_t* mask)
{
    castUnderHere(text, mask);
}

void castUnder(cairo_surface_t* text, cairo_surface_t* mask)
{
    if (hasWiderRegisters())
        castUnderWider(text, mask);
    else
        castUnderHere(text, mask);
}

} // namespace

void castShadow(cairo_t* canvas, const TextStyle::Shadow& shadow)
{
    cairo_surface_t* text = cairo_get_target(canvas);
    const Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, cairo_image_surface_get_width(text),
                                                  cairo_image_surface_get_height(text)));
    const auto bounded = [](float offset) { return saturate(offset * 256) / 256.0; }; // Cairo works in 24.8 bits
    const double right = bounded(shadow.offset.width);
    const double down = -bounded(shadow.offset.height);
    if (right == std::trunc(right) && down == std::trunc(down)) {
        copyAlpha(text, mask.get(), static_cast<int>(right), static_cast<int>(down));
    } else {
        const Canvas maskCanvas(cairo_create(mask.get()));
        cairo_set_source_surface(maskCanvas.get(), text, right, down);
        cairo_paint(maskCanvas.get());
    }
    if (shadow.blur > 0)
        blurMask(mask.get(), std::min(shadow.blur, text_limits::kMaxBlur));

    castUnder(text, mask.get());
}

} // namespace curtain::platform
