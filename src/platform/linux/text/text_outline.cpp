#include "platform/linux/text/text_outline.h"

#include "base/saturate.h"
#include "platform/text_limits.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

namespace curtain::platform {

namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

/// The outline passes within about half a pixel of the centre of a pixel taken to be on it, and an edge that Cairo
/// smooths often crosses two such pixels, so the nearest of them is nearer than the outline, by about this much.
constexpr float kOffCentre = 0.15f;

/// Whether the outline passes through the pixel at (x, y) of a coverage with `stride` bytes a row.
bool isOnOutline(const std::uint8_t* pixels, int x, int y, int width, int height, std::ptrdiff_t stride)
{
    const std::uint8_t* const pixel = pixels + y * stride + x;
    if (*pixel == 0)
        return false;
    if (*pixel < 255)
        return true;
    return (x > 0 && pixel[-1] == 0) || (x + 1 < width && pixel[1] == 0) || (y > 0 && pixel[-stride] == 0)
        || (y + 1 < height && pixel[stride] == 0);
}

/// For each pixel, 255 where the outline passes through it and else 0, a row at a time: each pixel but the first and
/// the last of a row is weighed with its neighbours a few at once, and a row beyond the picture counts as covered.
std::vector<std::uint8_t> outlinePixels(const std::uint8_t* pixels, int width, int height, std::ptrdiff_t stride)
{
    std::vector<std::uint8_t> on(std::size_t(width) * height);
    const std::vector<std::uint8_t> covered(width, 255);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* const row = pixels + y * stride;
        const std::uint8_t* const above = y > 0 ? row - stride : covered.data();
        const std::uint8_t* const below = y + 1 < height ? row + stride : covered.data();
        std::uint8_t* const out = on.data() + std::size_t(y) * width;
        for (int x = 1; x + 1 < width; ++x) {
            const bool isEdge =
                (row[x] < 255) | (row[x - 1] == 0) | (row[x + 1] == 0) | (above[x] == 0) | (below[x] == 0);
            out[x] = ((row[x] != 0) & isEdge) ? 255 : 0;
        }
        for (const int x : {0, width - 1})
            out[x] = isOnOutline(pixels, x, y, width, height, stride) ? 255 : 0;
    }
    return on;
}

/// A place near a pixel, and the coverage that the band gives the pixel where the outline passes through that place.
struct Place {
    int dx = 0;
    int dy = 0;
    std::uint8_t coverage = 0;
};

/// A pixel is covered as far as the band reaches past its centre, by up to half a pixel on either side.
std::uint8_t coverageAt(float squared, float reach)
{
    return static_cast<std::uint8_t>(std::clamp(reach - std::sqrt(squared), 0.f, 1.f) * 255 + 0.5f);
}

/// The places nearer than the reach that give a pixel some coverage.
std::vector<Place> placesWithin(float reach)
{
    const float farthest = reach * reach;
    const int most = saturate(reach) + 1;
    std::vector<Place> places;
    for (int dy = -most; dy <= most; ++dy) {
        for (int dx = -most; dx <= most; ++dx) {
            const float squared = float(dx * dx + dy * dy);
            if (squared < farthest && coverageAt(squared, reach) > 0)
                places.push_back({dx, dy, coverageAt(squared, reach)});
        }
    }
    return places;
}

/// The band of a narrow stroke, by a look at each place within its reach from each pixel, a row and a place at a time.
/// Squared distances between pixels are whole, so the nearest pixel on the outline gives what the distance transform
/// gives for it.
void outlineNear(std::uint8_t* pixels, int width, int height, std::ptrdiff_t stride, const std::vector<Place>& places)
{
    const std::vector<std::uint8_t> on = outlinePixels(pixels, width, height, stride);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* const line = pixels + y * stride;
        std::fill(line, line + width, 0);
        for (const Place& place : places) {
            if (y + place.dy < 0 || y + place.dy >= height)
                continue;
            const std::uint8_t* const from = on.data() + std::size_t(y + place.dy) * width + place.dx;
            const std::uint8_t coverage = place.coverage;
            const int end = std::min(width, width - place.dx);
            for (int x = std::max(0, -place.dx); x < end; ++x)
                line[x] = std::max<std::uint8_t>(line[x], from[x] & coverage);
        }
    }
}

/// For each pixel, the squared distance to the nearest pixel on the outline in its column: down the rows and back up,
/// a whole row at a time, so that the reads follow the memory.
std::vector<float> distancesInColumns(const std::uint8_t* pixels, int width, int height, std::ptrdiff_t stride)
{
    std::vector<float> field(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        float* const here = field.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x)
            here[x] = isOnOutline(pixels, x, y, width, height, stride) ? 0 : y > 0 ? here[x - width] + 1 : kFar;
    }
    for (int y = height - 2; y >= 0; --y) {
        float* const here = field.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x)
            here[x] = std::min(here[x], here[x + width] + 1);
    }
    for (float& distance : field)
        distance *= distance;
    return field;
}

/// The lower envelope of the parabolas rooted at each pixel of a row at the height of its squared distance: for each
/// pixel, the squared distance to the nearest pixel on the outline in any row.
class RowEnvelope {
public:
    explicit RowEnvelope(int width)
        : m_roots(width)
        , m_bounds(width + 1)
        , m_row(width)
    {
    }

    /// False where no row has a pixel on the outline.
    bool apply(float* row)
    {
        const int width = static_cast<int>(m_row.size());
        std::copy(row, row + width, m_row.begin());
        int parabolas = 0;
        for (int x = 0; x < width; ++x) {
            if (m_row[x] == kFar)
                continue;
            float from = -kFar;
            while (parabolas > 0 && (from = meeting(m_roots[parabolas - 1], x)) <= m_bounds[parabolas - 1])
                --parabolas;
            m_roots[parabolas] = x;
            m_bounds[parabolas] = parabolas == 0 ? -kFar : from;
            ++parabolas;
        }
        if (parabolas == 0)
            return false;
        m_bounds[parabolas] = kFar;
        for (int x = 0, parabola = 0; x < width; ++x) {
            while (m_bounds[parabola + 1] < x)
                ++parabola;
            const float offset = float(x - m_roots[parabola]);
            row[x] = offset * offset + m_row[m_roots[parabola]];
        }
        return true;
    }

private:
    /// Where the parabola rooted at `right` comes below the one rooted at `left`.
    float meeting(int left, int right) const
    {
        // In floats, the squares of places far along a wide row would lose the difference.
        const double apart = right - left;
        return float((double(m_row[right]) - m_row[left] + apart * (right + left)) / (2 * apart));
    }

    std::vector<int> m_roots;
    std::vector<float> m_bounds;
    std::vector<float> m_row;
};

// Pictures of text may be drawn on any thread.
std::atomic<std::size_t> g_outlinedCoverages = 0;

} // namespace

std::size_t outlinedCoverages()
{
    return g_outlinedCoverages.load(std::memory_order_relaxed);
}

void outlineCoverage(cairo_surface_t* coverage, float width)
{
    g_outlinedCoverages.fetch_add(1, std::memory_order_relaxed);
    cairo_surface_flush(coverage);
    std::uint8_t* const pixels = cairo_image_surface_get_data(coverage);
    const int columns = cairo_image_surface_get_width(coverage);
    const int rows = cairo_image_surface_get_height(coverage);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(coverage);
    if (!pixels || columns <= 0 || rows <= 0)
        return;

    const float reach = width / 2 + 0.5f - kOffCentre;
    const float farthest = reach * reach;
    if (reach > 0 && reach <= text_limits::kMostReachLookedAt) {
        outlineNear(pixels, columns, rows, stride, placesWithin(reach));
        cairo_surface_mark_dirty(coverage);
        return;
    }
    std::vector<float> field = distancesInColumns(pixels, columns, rows, stride);
    RowEnvelope envelope(columns);
    for (int y = 0; y < rows; ++y) {
        float* const distances = field.data() + std::size_t(y) * columns;
        std::uint8_t* const line = pixels + y * stride;
        if (!envelope.apply(distances) || !(reach > 0)) {
            std::fill(line, line + columns, 0);
            continue;
        }
        for (int x = 0; x < columns; ++x) {
            const float squared = distances[x];
            line[x] = squared >= farthest ? 0 : coverageAt(squared, reach);
        }
    }
    cairo_surface_mark_dirty(coverage);
}

} // namespace curtain::platform
