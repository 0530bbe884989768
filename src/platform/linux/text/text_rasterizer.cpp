#include "platform/text_rasterizer.h"

#include "platform/linux/text/font_catalog.h"
#include "platform/linux/text/kept_blocks.h"
#include "platform/linux/text/kept_strokes.h"
#include "platform/linux/text/line_breaker.h"
#include "platform/linux/text/mark_runs.h"
#include "platform/linux/text/text_layer.h"
#include "platform/linux/text/text_outline.h"
#include "platform/linux/text/text_shadow.h"
#include "platform/text_limits.h"

#include <hb-ot.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace curtain::platform {

namespace {

float shareOfSpaceBefore(TextStyle::Alignment alignment)
{
    return alignment == TextStyle::Alignment::Right ? 1 : alignment == TextStyle::Alignment::Center ? 0.5f : 0;
}

void setColor(cairo_t* canvas, const ccColor3B& color)
{
    cairo_set_source_rgb(canvas, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

/// A picture has room for a stroke as wide as its margin, so no wider one is drawn in full in any bitmap.
float strokeWidth(const TextStyle::Stroke& stroke)
{
    return stroke.width > 0 ? std::min(stroke.width, text_limits::kWidestStroke) : 0;
}

/// `kept` is the line's stroke from kept pictures, where it has one.
void drawLine(cairo_t* canvas, PangoLayoutLine* line, const TextStyle& style, const StrokeFromPictures* kept)
{
    if (!style.stroke) {
        setColor(canvas, style.color);
        pango_cairo_show_layout_line(canvas, line);
        return;
    }
    const ccColor3B& color = style.stroke->color;
    if (kept) {
        kept->draw(cairo_get_target(canvas), opaquePixelOf(color.r / 255.0, color.g / 255.0, color.b / 255.0));
        return;
    }
    setColor(canvas, color);
    cairo_set_line_width(canvas, strokeWidth(*style.stroke));
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    pango_cairo_layout_line_path(canvas, line);
    cairo_stroke(canvas);
}

/// Adds to `pixels` those of the pictures that Cairo would trace for the glyphs without outline that the line shows,
/// from the glyphs' extents, which the layout has measured already; stops past kMostTracedPixels.
void addTracedPixels(PangoLayoutLine* line, double& pixels)
{
    for (GSList* runs = line->runs; runs && pixels <= text_limits::kMostTracedPixels; runs = runs->next) {
        const auto* run = static_cast<const PangoGlyphItem*>(runs->data);
        PangoFont* const font = run->item->analysis.font;
        if (!font || !hb_ot_color_has_png(hb_font_get_face(pango_font_get_hb_font(font))))
            continue;
        for (int at = 0; at < run->glyphs->num_glyphs && pixels <= text_limits::kMostTracedPixels; ++at) {
            PangoRectangle ink;
            pango_font_get_glyph_extents(font, run->glyphs->glyphs[at].glyph, &ink, nullptr);
            pixels += (double(ink.width) / PANGO_SCALE + 1) * (double(ink.height) / PANGO_SCALE + 1);
        }
    }
}

/// An estimate of the time that Cairo takes to stroke the lines, in the terms of kMostStrokeWork.
double strokeWork(cairo_t* canvas, const std::vector<PangoLayoutLine*>& lines, float width, float lineHeight)
{
    const double rows = std::max(lineHeight, 1.f) + width;
    const double overlap = 1 + std::log2(1 + width / std::max(lineHeight, 1.f));
    double work = 0;
    double tracedPixels = 0;
    for (PangoLayoutLine* line : lines) {
        addTracedPixels(line, tracedPixels);
        if (tracedPixels > text_limits::kMostTracedPixels)
            return std::numeric_limits<double>::infinity();
        cairo_new_path(canvas);
        cairo_move_to(canvas, 0, 0);
        pango_cairo_layout_line_path(canvas, line);
        const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(canvas));
        if (path->status != CAIRO_STATUS_SUCCESS) {
            work = std::numeric_limits<double>::infinity();
            break;
        }
        double segments = 0;
        for (int at = 0; at < path->num_data; at += path->data[at].header.length)
            ++segments;
        work += segments * rows * overlap + segments * segments / text_limits::kSegmentsSquaredPerWork;
        if (work > text_limits::kMostStrokeWork)
            break;
    }
    cairo_new_path(canvas);
    return work;
}

/// Strokes the outlines of the glyphs that `eachLine` shows, by their coverage: in time linear in the canvas's pixels,
/// whatever the glyphs and the stroke.
bool strokeByCoverage(cairo_t* canvas, const TextStyle::Stroke& stroke, const auto& eachLine)
{
    cairo_surface_t* const target = cairo_get_target(canvas);
    const Surface coverage(cairo_image_surface_create(CAIRO_FORMAT_A8, cairo_image_surface_get_width(target),
                                                      cairo_image_surface_get_height(target)));
    if (cairo_surface_status(coverage.get()) != CAIRO_STATUS_SUCCESS)
        return false;
    const Canvas glyphs(cairo_create(coverage.get()));
    eachLine(glyphs.get(), [](cairo_t* on, PangoLayoutLine* line) { pango_cairo_show_layout_line(on, line); });
    if (cairo_status(glyphs.get()) != CAIRO_STATUS_SUCCESS)
        return false;
    outlineCoverage(coverage.get(), strokeWidth(stroke));
    setColor(canvas, stroke.color);
    cairo_mask_surface(canvas, coverage.get(), 0, 0);
    return true;
}

/// Cairo keeps a pixel as a word with the blue in its lowest byte and the alpha in its highest: in memory, the bytes B,
/// G, R, A. A word at a time, a few at once.
void swapRedAndBlue(Bytes& pixels)
{
    static_assert(std::endian::native == std::endian::little);
    std::uint8_t* const bytes = pixels.data();
    const std::size_t size = pixels.size() / 4 * 4;
    for (std::size_t at = 0; at < size; at += 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, bytes + at, 4);
        word = (word & 0xff00ff00) | (word >> 16 & 0xff) | (word & 0xff) << 16;
        std::memcpy(bytes + at, &word, 4);
    }
}

} // namespace

struct TextBlock::Lines {
    std::vector<Owned<PangoLayout>> layouts;
    float lineHeight = 0;
    float baseline = 0;
    std::vector<PangoLayoutLine*> kept;
    /// Of a text wider than the largest block.
    float leastWidth = 0;
    /// Of a text without a box, where a narrower largest block would have had the same lines.
    std::optional<float> narrowestAlike;
    CCSize limit;
    CCSize largest;
};

namespace {

/// No larger than any bitmap, and no wider than a box that a layout takes.
CCSize boundedLargest(const CCSize& largest)
{
    const auto bounded = [](float side, float most) { return side > 0 ? std::min(side, most) : side == 0 ? 0 : most; };
    return {bounded(largest.width, text_limits::kMaxWrapWidth - 1), bounded(largest.height, Bitmap::kMaxSide)};
}

} // namespace

TextBlock::TextBlock(std::string_view text, const Font& font, const CCSize& limit, const CCSize& largest)
{
    if (!(font.size > 0 && font.size <= text_limits::kMaxFontSize) || text.size() > text_limits::kMaxTextBytes)
        return;
    FontCatalog& catalog = TextLayer::current().catalog();
    const std::shared_ptr<const SizedFont> sized = catalog.sized({font.name, std::max(font.size, 1.f)});
    m_lines = std::make_unique<Lines>();
    m_lines->lineHeight = sized->lineHeight;
    m_lines->baseline = sized->baseline;
    m_lines->limit = limit;
    m_lines->largest = boundedLargest(largest);
    // Pango reads no further than a zero byte.
    const Owned<char, g_free> valid(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
    std::string bounded;
    const BrokenLines broken =
        breakIntoLines(withBoundedMarkRuns(valid.get(), bounded), catalog.context(), sized->description.get(), limit,
                       sized->lineHeight, m_lines->largest, m_lines->layouts, m_lines->kept);
    m_lines->leastWidth = broken.leastWidth.value_or(0);
    m_lines->narrowestAlike = broken.narrowestAlike;
}

TextBlock::~TextBlock() = default;

CCSize TextBlock::size() const
{
    if (!m_lines)
        return {};
    float width = m_lines->leastWidth;
    for (PangoLayoutLine* line : m_lines->kept)
        width = std::max(width, widthOf(line));
    return {std::ceil(width), m_lines->kept.size() * m_lines->lineHeight};
}

bool TextBlock::isWithinLargestWidth() const
{
    return m_lines && m_lines->leastWidth == 0;
}

bool TextBlock::keepsLinesWithin(const CCSize& largest) const
{
    if (!m_lines)
        return false;
    const CCSize other = boundedLargest(largest);
    if (other == m_lines->largest)
        return true;
    // The line breaker weighs the largest block's width only against a box at least as wide, and stops at its height
    // only once the lines pass it. The lines' heights add up as they are taken, so a line's height spares the rounding.
    // Without a box, it says how narrow a block would have broken the text alike.
    const float widest = std::min(other.width, m_lines->largest.width) + 1;
    const float highest = std::min(other.height, m_lines->largest.height);
    const bool isAlike = m_lines->limit.width > 0
        ? m_lines->limit.width < widest
        : m_lines->narrowestAlike && other.width >= *m_lines->narrowestAlike && other.width <= m_lines->largest.width;
    return isAlike && isWithinLargestWidth() && size().height + m_lines->lineHeight <= highest;
}

bool TextBlock::draw(Bitmap& bitmap, const CCRect& box, const TextStyle& style) const
{
    if (!m_lines)
        return false;
    const Surface surface(cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                                              bitmap.height, static_cast<int>(bitmap.bytesPerRow())));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return false;

    swapRedAndBlue(bitmap.pixels);
    const Canvas canvas(cairo_create(surface.get()));
    const auto eachLine = [&](cairo_t* on, const auto& drawOne) {
        float y = box.origin.y + m_lines->baseline;
        for (PangoLayoutLine* line : m_lines->kept) {
            const float x = box.origin.x + (box.size.width - widthOf(line)) * shareOfSpaceBefore(style.alignment);
            cairo_move_to(on, std::round(x), y);
            drawOne(on, line);
            y += m_lines->lineHeight;
        }
    };
    bool isDrawn = true;
    // Where every line can be stroked from kept pictures, Cairo strokes no line whole, and the lines are not weighed;
    // the pictures that they lack take no more of Cairo's time than the lines would.
    std::vector<std::optional<StrokeFromPictures>> kept;
    bool isAllKept = true;
    if (style.stroke) {
        double workLeft = text_limits::kMostStrokeWork;
        eachLine(canvas.get(), [&](cairo_t* on, PangoLayoutLine* line) {
            double x = 0;
            double y = 0;
            cairo_get_current_point(on, &x, &y);
            kept.push_back(isAllKept ? StrokeFromPictures::of(surface.get(), line, x, y, strokeWidth(*style.stroke),
                                                              TextLayer::current().strokes(), workLeft)
                                     : std::nullopt);
            isAllKept = isAllKept && kept.back();
        });
        cairo_new_path(canvas.get());
    }
    if (style.stroke && !isAllKept
        && strokeWork(canvas.get(), m_lines->kept, strokeWidth(*style.stroke), m_lines->lineHeight)
            > text_limits::kMostStrokeWork) {
        isDrawn = strokeByCoverage(canvas.get(), *style.stroke, eachLine);
    } else {
        std::size_t at = 0;
        eachLine(canvas.get(), [&](cairo_t* on, PangoLayoutLine* line) {
            const std::optional<StrokeFromPictures>* const stroke = style.stroke ? &kept[at++] : nullptr;
            drawLine(on, line, style, stroke && *stroke ? &**stroke : nullptr);
        });
    }
    if (style.shadow)
        castShadow(canvas.get(), *style.shadow);
    cairo_surface_flush(surface.get());
    swapRedAndBlue(bitmap.pixels);
    return isDrawn && cairo_status(canvas.get()) == CAIRO_STATUS_SUCCESS;
}

std::shared_ptr<const TextBlock> TextBlock::laidOut(std::string_view text, const Font& font, const CCSize& limit,
                                                    const CCSize& largest)
{
    return TextLayer::current().blocks().forPicture(text, font, limit, largest);
}

} // namespace curtain::platform
