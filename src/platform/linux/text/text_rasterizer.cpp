#include "platform/text_rasterizer.h"

#include "platform/linux/text/font_catalog.h"
#include "platform/linux/text/text_shadow.h"

#include <algorithm>

namespace curtain::platform {

namespace {

// Beyond these no texture could hold the result, and Pango's arithmetic overflows or takes minutes.
constexpr float kMaxFontSize = 1024;
constexpr std::size_t kMaxTextBytes = 256 * 1024;
constexpr float kMaxWrapWidth = 2 * Bitmap::kMaxSide;

struct LineMetrics {
    float height = 0;
    float baseline = 0;
};

LineMetrics lineMetrics(PangoContext* context, const PangoFontDescription* description)
{
    const Owned<PangoFont> font(pango_context_load_font(context, description));
    cairo_font_extents_t extents{};
    if (cairo_scaled_font_t* scaled = font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font.get())) : nullptr)
        cairo_scaled_font_extents(scaled, &extents);
    const double height = std::ceil(std::max({extents.height, extents.ascent + extents.descent, 1.0}));
    return {float(height), float(std::round((height + extents.ascent - extents.descent) / 2))};
}

Owned<PangoLayout> breakIntoLines(PangoContext* context, const PangoFontDescription* font, std::string_view text,
                                  float width)
{
    Owned<PangoLayout> layout(pango_layout_new(context));
    pango_layout_set_font_description(layout.get(), font);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout.get(),
                           saturate((width > 0 ? std::min(width, kMaxWrapWidth) : kMaxWrapWidth) * PANGO_SCALE));

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout.get(), attributes.get());

    const Owned<char, g_free> valid(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
    pango_layout_set_text(layout.get(), valid.get(), -1);
    return layout;
}

float widthOf(PangoLayoutLine* line)
{
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return static_cast<float>(pango_units_to_double(logical.width));
}

float shareOfSpaceBefore(TextStyle::Alignment alignment)
{
    return alignment == TextStyle::Alignment::Right ? 1 : alignment == TextStyle::Alignment::Center ? 0.5f : 0;
}

void setColor(cairo_t* canvas, const ccColor3B& color)
{
    cairo_set_source_rgb(canvas, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

void drawLine(cairo_t* canvas, PangoLayoutLine* line, const TextStyle& style)
{
    if (!style.stroke) {
        setColor(canvas, style.color);
        pango_cairo_show_layout_line(canvas, line);
        return;
    }
    setColor(canvas, style.stroke->color);
    cairo_set_line_width(canvas, style.stroke->width > 0 ? std::min(style.stroke->width, kMaxFontSize) : 0);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    pango_cairo_layout_line_path(canvas, line);
    cairo_stroke(canvas);
}

/// Cairo keeps a pixel as the bytes B, G, R, A.
void swapRedAndBlue(Bytes& pixels)
{
    std::uint8_t* const end = pixels.data() + pixels.size();
    for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += 4)
        std::swap(pixel[0], pixel[2]);
}

} // namespace

struct TextBlock::Lines {
    Owned<PangoLayout> layout;
    LineMetrics metrics;
    std::vector<PangoLayoutLine*> kept;
};

TextBlock::TextBlock(std::string_view text, const Font& font, const CCSize& limit)
{
    if (!(font.size > 0 && font.size <= kMaxFontSize) || text.size() > kMaxTextBytes)
        return;
    const FontCatalog& catalog = FontCatalog::shared();
    const FontDescription description = catalog.describe({font.name, std::max(font.size, 1.f)});
    m_lines = std::make_unique<Lines>();
    m_lines->layout = breakIntoLines(catalog.context(), description.get(), text, limit.width);
    m_lines->metrics = lineMetrics(catalog.context(), description.get());

    float paragraphHeight = 0;
    for (GSList* entry = pango_layout_get_lines_readonly(m_lines->layout.get()); entry; entry = entry->next) {
        auto* line = static_cast<PangoLayoutLine*>(entry->data);
        paragraphHeight = (line->is_paragraph_start ? 0 : paragraphHeight) + m_lines->metrics.height;
        if (line->is_paragraph_start || !(limit.height > 0) || paragraphHeight <= limit.height)
            m_lines->kept.push_back(line);
    }
}

TextBlock::~TextBlock() = default;

CCSize TextBlock::size() const
{
    if (!m_lines)
        return {};
    float width = 0;
    for (PangoLayoutLine* line : m_lines->kept)
        width = std::max(width, widthOf(line));
    return {std::ceil(width), m_lines->kept.size() * m_lines->metrics.height};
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
    float y = box.origin.y + m_lines->metrics.baseline;
    for (PangoLayoutLine* line : m_lines->kept) {
        const float x = box.origin.x + (box.size.width - widthOf(line)) * shareOfSpaceBefore(style.alignment);
        cairo_move_to(canvas.get(), std::round(x), y);
        drawLine(canvas.get(), line, style);
        y += m_lines->metrics.height;
    }
    if (style.shadow)
        castShadow(canvas.get(), *style.shadow);
    cairo_surface_flush(surface.get());
    swapRedAndBlue(bitmap.pixels);
    return cairo_status(canvas.get()) == CAIRO_STATUS_SUCCESS;
}

} // namespace curtain::platform
