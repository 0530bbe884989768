#include "platform/text_rasterizer.h"

#include "platform/linux/text/directional_controls.h"
#include "platform/linux/text/font_catalog.h"
#include "platform/linux/text/text_shadow.h"

#include <algorithm>
#include <utility>
#include <vector>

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

/// Unicode's line breaking allows a break where its clusters allow none, as between a space and a mark after it or
/// before a skin tone that follows no emoji. Pango aborts when a box narrower than such a cluster has it break there,
/// so those breaks are taken away, which leaves every text without them as it was.
void keepClustersWhole(PangoContext* context, std::string_view text, PangoAttrList* attributes)
{
    std::vector<PangoLogAttr> breaks(g_utf8_strlen(text.data(), std::ssize(text)) + 1);
    pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, pango_context_get_language(context),
                        breaks.data(), static_cast<int>(breaks.size()));
    const char* before = text.data();
    for (std::size_t at = 1; at + 1 < breaks.size(); ++at) {
        const char* const character = g_utf8_next_char(before);
        if (breaks[at].is_line_break && !breaks[at].is_char_break) {
            // Breaks are taken away only within the attribute's range, so not on either side of the pair.
            PangoAttribute* const unbroken = pango_attr_allow_breaks_new(false);
            unbroken->start_index = static_cast<guint>(before - text.data());
            unbroken->end_index = static_cast<guint>(g_utf8_next_char(character) - text.data());
            pango_attr_list_insert(attributes, unbroken);
        }
        before = character;
    }
}

Owned<PangoLayout> layOut(PangoContext* context, const PangoFontDescription* font, std::string_view text, float width)
{
    // Every text that Pango lays out passes here, each piece of a long one with its own nesting.
    std::string disarmed;
    text = disarmDirectionalControls(text, disarmed);
    Owned<PangoLayout> layout(pango_layout_new(context));
    pango_layout_set_font_description(layout.get(), font);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout.get(),
                           saturate((width > 0 ? std::min(width, kMaxWrapWidth) : kMaxWrapWidth) * PANGO_SCALE));

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    keepClustersWhole(context, text, attributes.get());
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layout;
}

bool isRightToLeft(PangoDirection direction)
{
    return direction == PANGO_DIRECTION_RTL || direction == PANGO_DIRECTION_WEAK_RTL;
}

/// That of the first letter that has one.
PangoDirection directionOf(std::string_view text)
{
    // Pango still finds a paragraph's direction so, whatever it advises.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    return pango_find_base_dir(text.data(), static_cast<int>(text.size()));
    G_GNUC_END_IGNORE_DEPRECATIONS
}

struct Paragraph {
    std::size_t end = 0;
    std::size_t next = 0;
};

/// Of the paragraph that holds the byte at `from`: where it ends, before its break if it has one, and where the next
/// one starts.
Paragraph paragraphAt(std::string_view text, std::size_t from)
{
    gint end = 0;
    gint next = 0;
    pango_find_paragraph_boundary(text.data() + from, static_cast<int>(text.size() - from), &end, &next);
    return {from + end, from + next};
}

std::size_t startOfCharacter(std::string_view text, std::size_t at)
{
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80)
        --at;
    return at;
}

/// The lines of a text that a box shows, from layouts of pieces of the text. Pango takes time quadratic in the length
/// of a paragraph that it has to break within words, so a long text is laid out a few lines at a time, and of a
/// paragraph that the box cuts short, only as much as the box shows.
class LineBreaker {
public:
    LineBreaker(PangoContext* context, const PangoFontDescription* font, const CCSize& limit, float lineHeight)
        : m_context(context)
        , m_font(font)
        , m_limit(limit)
        , m_lineHeight(lineHeight)
    {
    }

    /// False when a piece would take another direction than it has within the whole text, leaving the lines unfinished.
    bool breakText(std::string_view text, std::size_t pieceSize, std::vector<Owned<PangoLayout>>& layouts,
                   std::vector<PangoLayoutLine*>& kept)
    {
        std::size_t at = 0;
        bool endsEmpty = false;
        do {
            const bool isWhole = at + pieceSize >= text.size();
            const std::string_view piece =
                text.substr(at, (isWhole ? text.size() : startOfCharacter(text, at + pieceSize)) - at);
            if (at > 0 && !keepsDirection(piece))
                return false;
            Owned<PangoLayout> layout = layOut(m_context, m_font, piece, m_limit.width);
            std::vector<PangoLayoutLine*> lines;
            for (GSList* entry = pango_layout_get_lines_readonly(layout.get()); entry; entry = entry->next)
                lines.push_back(static_cast<PangoLayoutLine*>(entry->data));
            // The last lines of a piece might break otherwise with the text that follows, so they wait for the next.
            if (!isWhole && lines.size() <= kUnsettledLines) {
                pieceSize *= 2;
                continue;
            }
            const auto startOf = [&](std::size_t line) { return at + lines[line]->start_index; };
            const std::size_t settled = isWhole ? lines.size() : lines.size() - kUnsettledLines;
            std::size_t resume = isWhole ? text.size() : startOf(settled);
            bool skipsOn = false;
            const std::size_t keptBefore = kept.size();
            for (std::size_t line = 0; line < settled; ++line) {
                if (take(*lines[line], line == 0, kept))
                    continue;
                // The box shows no more of this paragraph.
                const Paragraph paragraph = paragraphAt(text, startOf(line));
                if (!isWhole && paragraph.next >= resume) {
                    resume = paragraph.next;
                    skipsOn = true;
                    // A text that ends in a break ends in an empty paragraph.
                    endsEmpty = paragraph.next == text.size() && paragraph.end < paragraph.next;
                    break;
                }
                while (line + 1 < settled && startOf(line + 1) < paragraph.next)
                    ++line;
            }
            if (kept.size() > keptBefore)
                layouts.push_back(std::move(layout));
            m_continues = !skipsOn && !isWhole && !lines[settled]->is_paragraph_start;
            if (!skipsOn && !isWhole)
                pieceSize = std::clamp((resume - at) * kLinesPerPiece / settled, kSmallestPiece, kFirstPiece);
            at = resume;
        } while ((at < text.size() || std::exchange(endsEmpty, false)) && m_height <= Bitmap::kMaxSide);
        return true;
    }

    /// A text up to this size is laid out in one piece.
    static constexpr std::size_t kFirstPiece = 1024;

private:
    static constexpr std::size_t kSmallestPiece = 16;
    static constexpr std::size_t kLinesPerPiece = 16;
    static constexpr std::size_t kUnsettledLines = 2;

    /// Keeps the line unless the box has shown as much of its paragraph as it can.
    bool take(PangoLayoutLine& line, bool isFirstOfPiece, std::vector<PangoLayoutLine*>& kept)
    {
        const bool startsParagraph = isFirstOfPiece ? !m_continues : bool(line.is_paragraph_start);
        if (startsParagraph)
            m_direction = static_cast<PangoDirection>(line.resolved_dir);
        m_paragraphHeight = (startsParagraph ? 0 : m_paragraphHeight) + m_lineHeight;
        if (!startsParagraph && m_limit.height > 0 && m_paragraphHeight > m_limit.height)
            return false;
        kept.push_back(&line);
        m_height += m_lineHeight;
        return true;
    }

    /// Whether Pango gives the first paragraph of a piece alone the direction that it has within the whole text. A
    /// paragraph without a letter of either direction takes that of the paragraph before it, or at the start of a
    /// layout that of its first letter.
    bool keepsDirection(std::string_view piece) const
    {
        const PangoDirection own = directionOf(piece.substr(0, paragraphAt(piece, 0).end));
        const bool wanted =
            !m_continues && own != PANGO_DIRECTION_NEUTRAL ? own == PANGO_DIRECTION_RTL : isRightToLeft(m_direction);
        return wanted == (directionOf(piece) == PANGO_DIRECTION_RTL);
    }

    PangoContext* m_context;
    const PangoFontDescription* m_font;
    CCSize m_limit;
    float m_lineHeight;

    /// Whether the next piece starts within a paragraph.
    bool m_continues = false;
    PangoDirection m_direction = PANGO_DIRECTION_LTR;
    float m_paragraphHeight = 0;
    float m_height = 0;
};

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
    std::vector<Owned<PangoLayout>> layouts;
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
    m_lines->metrics = lineMetrics(catalog.context(), description.get());
    // Pango reads no further than a zero byte.
    const Owned<char, g_free> valid(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
    const auto breakText = [&](std::size_t pieceSize) {
        m_lines->layouts.clear();
        m_lines->kept.clear();
        return LineBreaker(catalog.context(), description.get(), limit, m_lines->metrics.height)
            .breakText(valid.get(), pieceSize, m_lines->layouts, m_lines->kept);
    };
    // Where pieces would not keep their direction, the text takes the time that it takes.
    if (!breakText(LineBreaker::kFirstPiece))
        breakText(kMaxTextBytes);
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
