#include "platform/linux/text/kept_strokes.h"

#include "platform/text_limits.h"

#include <hb-ot.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>

namespace curtain::platform {

namespace {

/// All pictures kept take no more bytes than this, and none more than a sixteenth of it.
constexpr std::size_t kMostKeptBytes = 16 << 20;
/// Wider strokes, and larger pictures, are left to Cairo: a picture of them would be mostly their own empty margins.
constexpr double kWidestKeptStroke = 16;
constexpr int kLargestPictureSide = 1024;
/// How steep the probe is: across a row, its edges move this many pixels, so that Cairo's two ways of scanning a row
/// give the probe's pixels different coverages on every row.
constexpr double kProbeSlope = 1.3;
constexpr double kSegmentsSquaredPerWork = text_limits::kSegmentsSquaredPerWork;
/// A line of more glyphs is left to the caller: so many are crowded on their rows, where they mostly join into a stroke
/// too busy to keep, and sorting out which join would cost more than drawing them otherwise.
constexpr std::size_t kMostGlyphsOfALine = 1024;
/// Rounds of merging glyphs whose strokes share pixels, before the line is left to Cairo.
constexpr int kMostMergeRounds = 8;

/// Cairo's fixed point: 24.8 bits, rounded to the nearest, ties to even.
std::int32_t toFixed(double value)
{
    return static_cast<std::int32_t>(std::lrint(value * 256));
}

struct Glyph {
    cairo_scaled_font_t* font;
    std::uint64_t fontSerial;
    cairo_glyph_t glyph;
    std::int32_t fixedX;
    std::int32_t fixedY;
};

/// A number for each scaled font as long as it lives, so that no later font at the same address is taken for it.
std::uint64_t serialOf(cairo_scaled_font_t* font)
{
    static const cairo_user_data_key_t key{};
    static std::uint64_t last = 0;
    if (void* serial = cairo_scaled_font_get_user_data(font, &key))
        return reinterpret_cast<std::uintptr_t>(serial);
    if (cairo_scaled_font_set_user_data(font, &key, reinterpret_cast<void*>(std::uintptr_t(last + 1)), nullptr)
        != CAIRO_STATUS_SUCCESS)
        return 0;
    return ++last;
}

bool hasColourGlyphs(PangoFont* font)
{
    hb_font_t* const shaper = pango_font_get_hb_font(font);
    return !shaper || hb_ot_color_has_png(hb_font_get_face(shaper)) || hb_ot_color_has_layers(hb_font_get_face(shaper));
}

/// Takes the glyphs that Pango hands a renderer for a line, where they are placed as Pango's path of it places them:
/// each run's glyphs from the run's place, each moved by its offset. A line that Pango would draw more of (boxes of
/// unknown glyphs, shapes, lines under or through the text) or in fonts whose glyphs are pictures, is refused.
struct GlyphCollector {
    PangoRenderer parent;
    std::vector<Glyph>* glyphs;
    double originX;
    double originY;
    bool isRefused;
};

struct GlyphCollectorClass {
    PangoRendererClass parent;
};

G_DEFINE_TYPE(GlyphCollector, glyph_collector, PANGO_TYPE_RENDERER)

void collectGlyphs(PangoRenderer* renderer, PangoFont* font, PangoGlyphString* run, int x, int y)
{
    auto* const collector = reinterpret_cast<GlyphCollector*>(renderer);
    if (collector->isRefused)
        return;
    cairo_scaled_font_t* const scaled =
        font && PANGO_IS_CAIRO_FONT(font) ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
    const std::uint64_t serial =
        scaled && cairo_scaled_font_status(scaled) == CAIRO_STATUS_SUCCESS && !hasColourGlyphs(font) ? serialOf(scaled)
                                                                                                     : 0;
    if (serial == 0) {
        collector->isRefused = true;
        return;
    }
    const double baseX = collector->originX + double(x) / PANGO_SCALE;
    const double baseY = collector->originY + double(y) / PANGO_SCALE;
    int position = 0;
    for (int at = 0; at < run->num_glyphs; ++at) {
        const PangoGlyphInfo& info = run->glyphs[at];
        if (info.glyph != PANGO_GLYPH_EMPTY && info.glyph != (0x20 | PANGO_GLYPH_UNKNOWN_FLAG)) {
            if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                collector->isRefused = true;
                return;
            }
            const double glyphX = baseX + double(position + info.geometry.x_offset) / PANGO_SCALE;
            const double glyphY =
                info.geometry.y_offset == 0 ? baseY : baseY + double(info.geometry.y_offset) / PANGO_SCALE;
            collector->glyphs->push_back(
                {scaled, serial, {info.glyph, glyphX, glyphY}, toFixed(glyphX), toFixed(glyphY)});
        }
        position += info.geometry.width;
    }
}

void refuseLine(PangoRenderer* renderer)
{
    reinterpret_cast<GlyphCollector*>(renderer)->isRefused = true;
}

void glyph_collector_class_init(GlyphCollectorClass* type)
{
    auto* const renderer = reinterpret_cast<PangoRendererClass*>(type);
    renderer->draw_glyphs = collectGlyphs;
    // Pango hands a renderer the runs of a line by draw_glyph_item, which by default hands on their glyphs.
    renderer->draw_rectangle = [](PangoRenderer* on, PangoRenderPart, int, int, int, int) { refuseLine(on); };
    renderer->draw_error_underline = [](PangoRenderer* on, int, int, int, int) { refuseLine(on); };
    renderer->draw_shape = [](PangoRenderer* on, PangoAttrShape*, int, int) { refuseLine(on); };
    renderer->draw_trapezoid = [](PangoRenderer* on, PangoRenderPart, double, double, double, double, double, double) {
        refuseLine(on);
    };
}

void glyph_collector_init(GlyphCollector*) {}

/// The glyphs of the line, from its origin at (x, y) as `canvas` keeps a current point there.
bool glyphsOf(PangoLayoutLine* line, double x, double y, std::vector<Glyph>& glyphs, cairo_t* canvas)
{
    static GlyphCollector* const collector =
        static_cast<GlyphCollector*>(g_object_new(glyph_collector_get_type(), nullptr));
    cairo_new_path(canvas);
    cairo_move_to(canvas, x, y);
    cairo_get_current_point(canvas, &collector->originX, &collector->originY);
    cairo_new_path(canvas);
    collector->glyphs = &glyphs;
    collector->isRefused = false;
    pango_renderer_draw_layout_line(&collector->parent, line, 0, 0);
    collector->glyphs = nullptr;
    return !collector->isRefused;
}

} // namespace

/// A stroke alone, as Cairo draws it, in a box whose top left pixel is `left`, `top` from the pixel that holds its
/// first glyph's origin: scanned as Cairo scans it alone, and at fifteen heights on every row; which rows Cairo
/// scanned so alone; and which pixels either covers.
struct KeptStrokes::Picture {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    /// The stroke's reach within the box, inside its margin.
    double reachLeft = 0;
    double reachTop = 0;
    double reachRight = 0;
    double reachBottom = 0;
    /// How Cairo scanned a row alone; where the probe cannot tell and the row is the same scanned either way, either.
    enum class Scan : std::uint8_t { Whole, Finely, Either };
    std::vector<std::uint8_t> alone;
    /// Empty where it is the same as alone.
    std::vector<std::uint8_t> finely;
    std::vector<Scan> scans;
    /// Rows where the two ways of scanning give different pictures.
    std::vector<bool> differs;
    /// Of the outline.
    double segments = 0;
    /// Where Cairo cuts a stroke at the surface's top, what it draws on the top row depends on every other stroke cut
    /// there: that row is left to Cairo.
    bool isCutAtTop = false;

    std::size_t bytes() const { return alone.size() + finely.size() + scans.size() * 2 + sizeof(*this); }
    bool covers(int x, int y) const
    {
        const std::size_t at = std::size_t(y) * width + x;
        return alone[at] != 0 || (!finely.empty() && finely[at] != 0);
    }
};

std::shared_ptr<const KeptStrokes::Picture> KeptStrokes::find(const std::string& key)
{
    const auto found = m_byKey.find(key);
    if (found == m_byKey.end())
        return nullptr;
    m_order.splice(m_order.begin(), m_order, found->second);
    return found->second->second;
}

void KeptStrokes::keep(const std::string& key, std::shared_ptr<const Picture> picture)
{
    const std::size_t bytes = picture->bytes() + key.size();
    if (bytes > kMostKeptBytes / 16 || m_byKey.contains(key))
        return;
    m_order.emplace_front(key, std::move(picture));
    m_byKey.emplace(key, m_order.begin());
    m_bytes += bytes;
    while (m_bytes > kMostKeptBytes) {
        const Entry& oldest = m_order.back();
        m_bytes -= oldest.second->bytes() + oldest.first.size();
        m_byKey.erase(oldest.first);
        m_order.pop_back();
    }
}

void KeptStrokes::clear()
{
    m_probes.clear();
    m_byKey.clear();
    m_order.clear();
    m_bytes = 0;
    m_made = 0;
}

std::uint32_t opaquePixelOf(double red, double green, double blue)
{
    std::uint32_t pixel = 0;
    const Surface surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&pixel), CAIRO_FORMAT_ARGB32, 1, 1, 4));
    const Canvas canvas(cairo_create(surface.get()));
    cairo_set_source_rgb(canvas.get(), red, green, blue);
    cairo_paint(canvas.get());
    cairo_surface_flush(surface.get());
    return pixel;
}

namespace {

/// The glyphs of a stroke drawn alone, the first of them at `first`.
struct Unit {
    std::vector<std::size_t> glyphs;
    std::shared_ptr<const KeptStrokes::Picture> picture;
    /// Of the picture's top left pixel on the surface.
    int x = 0;
    int y = 0;
    /// Of the units that it joins, before it has a picture of its own: the segments of their outlines and the rows
    /// that their pictures span, by which its picture's weight is known before its outline is made.
    double segments = 0;
    int top = 0;
    int bottom = 0;
};

/// Cairo's time, in the terms of the text layer's estimate, for the four strokes that a picture takes: it grows with
/// the segments and the rows that they span, and with their square.
double workOfAPicture(double segments, double rows)
{
    return 4 * (segments * rows + segments * segments / kSegmentsSquaredPerWork);
}

std::int32_t wholePixelsOf(std::int32_t fixed)
{
    return fixed >> 8;
}

/// Where a stroke passes the surface's left or top edge, Cairo cuts its outline there: its picture is then cut at the
/// same place, and kept by how far its first origin is from the edge. Past the other edges, the line is left to Cairo.
constexpr std::int32_t kUncut = std::numeric_limits<std::int32_t>::min();

struct Cut {
    std::int32_t left = kUncut;
    std::int32_t top = kUncut;
};

std::string keyOf(const std::vector<Glyph>& glyphs, const std::vector<std::size_t>& members, double width, Cut cut)
{
    std::string key;
    const auto add = [&](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof(value)); };
    add(width);
    add(cut.left);
    add(cut.top);
    const Glyph& first = glyphs[members.front()];
    const std::int32_t wholeX = wholePixelsOf(first.fixedX) * 256;
    const std::int32_t wholeY = wholePixelsOf(first.fixedY) * 256;
    for (const std::size_t at : members) {
        const Glyph& glyph = glyphs[at];
        add(glyph.fontSerial);
        add(std::uint32_t(glyph.glyph.index));
        add(glyph.fixedX - wholeX);
        add(glyph.fixedY - wholeY);
    }
    return key;
}

/// Strokes the members' outlines onto a fresh surface of `columns` by `rows`, moved by whole pixels so that the
/// picture's box starts at its top left, with what `more` adds to the path.
Surface strokeAlone(const std::vector<Glyph>& glyphs, const std::vector<std::size_t>& members, double width,
                    double shiftX, double shiftY, int columns, int rows, const auto& more)
{
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, columns, rows));
    const Canvas canvas(cairo_create(surface.get()));
    cairo_set_line_width(canvas.get(), width);
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
    for (const std::size_t at : members) {
        cairo_glyph_t glyph = glyphs[at].glyph;
        glyph.x = (glyphs[at].fixedX + shiftX * 256) / 256.0;
        glyph.y = (glyphs[at].fixedY + shiftY * 256) / 256.0;
        cairo_set_scaled_font(canvas.get(), glyphs[at].font);
        cairo_glyph_path(canvas.get(), &glyph, 1);
    }
    more(canvas.get());
    cairo_stroke(canvas.get());
    if (cairo_status(canvas.get()) != CAIRO_STATUS_SUCCESS
        || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    cairo_surface_flush(surface.get());
    return surface;
}

/// A line from above the picture to below it, steep enough to tell Cairo's two ways of scanning a row apart.
void addProbe(cairo_t* canvas, double left, int rows)
{
    cairo_move_to(canvas, left, -4);
    cairo_line_to(canvas, left + kProbeSlope * (rows + 8), rows + 4);
}

/// A line with a corner on every row, so that Cairo scans every row at fifteen heights.
void addCorners(cairo_t* canvas, double left, int rows)
{
    cairo_move_to(canvas, left, 0.5);
    for (int row = 1; row <= rows; ++row)
        cairo_line_to(canvas, left + (row % 2) * 3, row + 0.5);
}

const std::uint8_t* rowOf(cairo_surface_t* surface, int row)
{
    return cairo_image_surface_get_data(surface) + std::ptrdiff_t(row) * cairo_image_surface_get_stride(surface);
}

} // namespace

const KeptStrokes::Probe& KeptStrokes::probe(int rows, double width)
{
    const auto key = std::make_pair(rows, width);
    if (const auto found = m_probes.find(key); found != m_probes.end())
        return found->second;
    if (m_probes.size() >= kMostProbes)
        m_probes.clear();
    Probe made;
    made.left = width / 2 + 2;
    made.columns = static_cast<int>(std::ceil(made.left + kProbeSlope * (rows + 8) + width)) + 4;
    // Room beyond the probe for the corners that make Cairo scan it finely, within the surface that bounds the path.
    const int columns = made.columns + static_cast<int>(std::ceil(width)) + 8;
    const std::vector<Glyph> none;
    const Surface whole =
        strokeAlone(none, {}, width, 0, 0, columns, rows, [&](cairo_t* canvas) { addProbe(canvas, made.left, rows); });
    const Surface finely = strokeAlone(none, {}, width, 0, 0, columns, rows, [&](cairo_t* canvas) {
        addProbe(canvas, made.left, rows);
        addCorners(canvas, made.columns + width / 2 + 2, rows);
    });
    const auto probeColumns = std::size_t(made.columns);
    made.whole.resize(probeColumns * rows);
    made.finely.resize(made.whole.size());
    for (int row = 0; row < rows && whole && finely; ++row) {
        std::memcpy(made.whole.data() + row * probeColumns, rowOf(whole.get(), row), probeColumns);
        std::memcpy(made.finely.data() + row * probeColumns, rowOf(finely.get(), row), probeColumns);
    }
    return m_probes.emplace(key, std::move(made)).first->second;
}

namespace {

std::shared_ptr<const KeptStrokes::Picture> strokePicture(const std::vector<Glyph>& glyphs,
                                                          const std::vector<std::size_t>& members, double width,
                                                          Cut cut, double& workLeft, KeptStrokes& kept,
                                                          cairo_t* scratch)
{
    const Glyph& first = glyphs[members.front()];
    const std::int32_t wholeX = wholePixelsOf(first.fixedX);
    const std::int32_t wholeY = wholePixelsOf(first.fixedY);

    // The outline's extents from the pixel of the first origin, and a margin that the stroke and its rounding stay in.
    cairo_new_path(scratch);
    for (const std::size_t at : members) {
        cairo_glyph_t glyph = glyphs[at].glyph;
        glyph.x = (glyphs[at].fixedX - wholeX * 256) / 256.0;
        glyph.y = (glyphs[at].fixedY - wholeY * 256) / 256.0;
        cairo_set_scaled_font(scratch, glyphs[at].font);
        cairo_glyph_path(scratch, &glyph, 1);
    }
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_path_extents(scratch, &x1, &y1, &x2, &y2);
    // What would take Cairo long is left to the caller's weighing of the whole line.
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(scratch));
    cairo_new_path(scratch);
    double segments = 0;
    for (int at = 0; path->status == CAIRO_STATUS_SUCCESS && at < path->num_data; at += path->data[at].header.length)
        ++segments;
    const double work = workOfAPicture(segments, y2 - y1 + width);
    if (path->status != CAIRO_STATUS_SUCCESS || work > workLeft)
        return nullptr;
    workLeft -= work;
    auto picture = std::make_shared<KeptStrokes::Picture>();
    picture->segments = segments;
    if (x1 >= x2 && y1 >= y2)
        return picture;
    const int margin = static_cast<int>(std::ceil(width / 2)) + 2;
    picture->left = cut.left == kUncut ? static_cast<int>(std::floor(x1)) - margin : -cut.left;
    picture->top = cut.top == kUncut ? static_cast<int>(std::floor(y1)) - margin : -cut.top;
    picture->width = static_cast<int>(std::ceil(x2)) + margin - picture->left;
    picture->height = static_cast<int>(std::ceil(y2)) + margin - picture->top;
    if (picture->width <= 0 || picture->width > kLargestPictureSide || picture->height > kLargestPictureSide)
        return nullptr;
    const double reach = width / 2 + 1;
    picture->reachLeft = cut.left == kUncut ? x1 - reach - picture->left : 0;
    picture->reachTop = cut.top == kUncut ? y1 - reach - picture->top : 0;
    picture->isCutAtTop = cut.top != kUncut;
    picture->reachRight = x2 + reach - picture->left;
    picture->reachBottom = y2 + reach - picture->top;

    const int rows = picture->height;
    const double shiftX = -wholeX - picture->left;
    const double shiftY = -wholeY - picture->top;
    const KeptStrokes::Probe& probe = kept.probe(rows, width);
    const int columns = picture->width + probe.columns;
    const double probeLeft = picture->width + probe.left;
    const Surface alone = strokeAlone(glyphs, members, width, shiftX, shiftY, columns, rows,
                                      [&](cairo_t* canvas) { addProbe(canvas, probeLeft, rows); });
    if (!alone)
        return nullptr;

    const auto glyphColumns = std::size_t(picture->width);
    picture->alone.resize(glyphColumns * rows);
    picture->scans.resize(std::size_t(rows), KeptStrokes::Picture::Scan::Whole);
    picture->differs.resize(std::size_t(rows));
    bool isScannedWhole = false;
    for (int row = 0; row < rows; ++row) {
        const auto at = std::size_t(row);
        const std::uint8_t* const values = rowOf(alone.get(), row);
        std::memcpy(picture->alone.data() + at * glyphColumns, values, glyphColumns);
        // The last row holds no stroke, nor the first unless the stroke is cut there, and the probe ends on them.
        if ((row == 0 && cut.top == kUncut) || row == rows - 1)
            continue;
        const std::uint8_t* const probed = values + glyphColumns;
        const std::size_t from = at * probe.columns;
        const bool isWhole = std::memcmp(probed, probe.whole.data() + from, probe.columns) == 0;
        const bool isFine = std::memcmp(probed, probe.finely.data() + from, probe.columns) == 0;
        picture->scans[at] = isWhole == isFine ? KeptStrokes::Picture::Scan::Either
            : isFine                           ? KeptStrokes::Picture::Scan::Finely
                                               : KeptStrokes::Picture::Scan::Whole;
        isScannedWhole = isScannedWhole
            || (!isFine && std::any_of(values, values + glyphColumns, [](std::uint8_t value) { return value != 0; }));
    }
    // Scanned finely alone on every row that it covers, the stroke is the same either way.
    if (!isScannedWhole)
        return picture;
    const Surface finely = strokeAlone(glyphs, members, width, shiftX, shiftY, columns, rows,
                                       [&](cairo_t* canvas) { addCorners(canvas, probeLeft, rows); });
    if (!finely)
        return nullptr;
    picture->finely.resize(picture->alone.size());
    for (int row = 0; row < rows; ++row) {
        const auto at = std::size_t(row);
        std::memcpy(picture->finely.data() + at * glyphColumns, rowOf(finely.get(), row), glyphColumns);
        picture->differs[at] =
            std::memcmp(picture->alone.data() + at * glyphColumns, rowOf(finely.get(), row), glyphColumns) != 0;
        if (picture->scans[at] == KeptStrokes::Picture::Scan::Either && picture->differs[at])
            return nullptr;
    }
    return picture;
}

bool sharePixels(const Unit& one, const Unit& other)
{
    const KeptStrokes::Picture& a = *one.picture;
    const KeptStrokes::Picture& b = *other.picture;
    const int left = std::max(one.x, other.x);
    const int right = std::min(one.x + a.width, other.x + b.width);
    const int top = std::max(one.y, other.y);
    const int bottom = std::min(one.y + a.height, other.y + b.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (a.covers(x - one.x, y - one.y) && b.covers(x - other.x, y - other.y))
                return true;
        }
    }
    return false;
}

std::size_t rootOf(std::vector<std::size_t>& parents, std::size_t at)
{
    while (parents[at] != at)
        at = parents[at] = parents[parents[at]];
    return at;
}

/// Units of the glyphs whose pictures share no pixel: where two units' do, they become one.
bool mergeTouching(std::vector<Unit>& units, bool& merged)
{
    std::vector<std::size_t> byLeft(units.size());
    std::iota(byLeft.begin(), byLeft.end(), 0);
    std::sort(byLeft.begin(), byLeft.end(), [&](std::size_t a, std::size_t b) { return units[a].x < units[b].x; });
    std::vector<std::size_t> parents(units.size());
    std::iota(parents.begin(), parents.end(), 0);
    merged = false;
    for (std::size_t i = 0; i < byLeft.size(); ++i) {
        const Unit& one = units[byLeft[i]];
        for (std::size_t j = i + 1; j < byLeft.size() && units[byLeft[j]].x < one.x + one.picture->width; ++j) {
            const Unit& other = units[byLeft[j]];
            if (rootOf(parents, byLeft[i]) != rootOf(parents, byLeft[j]) && sharePixels(one, other)) {
                parents[rootOf(parents, byLeft[j])] = rootOf(parents, byLeft[i]);
                merged = true;
            }
        }
    }
    if (!merged)
        return true;
    std::vector<Unit> joined;
    std::vector<std::ptrdiff_t> unitOfRoot(units.size(), -1);
    for (std::size_t at = 0; at < units.size(); ++at) {
        const std::size_t root = rootOf(parents, at);
        if (unitOfRoot[root] < 0) {
            unitOfRoot[root] = std::ssize(joined);
            joined.emplace_back();
        }
        Unit& into = joined[std::size_t(unitOfRoot[root])];
        const Unit& unit = units[at];
        into.top = into.glyphs.empty() ? unit.y : std::min(into.top, unit.y);
        into.bottom = std::max(into.bottom, unit.y + unit.picture->height);
        into.segments += unit.picture->segments;
        into.glyphs.insert(into.glyphs.end(), unit.glyphs.begin(), unit.glyphs.end());
    }
    for (Unit& unit : joined)
        std::sort(unit.glyphs.begin(), unit.glyphs.end());
    units = std::move(joined);
    return true;
}

/// Cairo's blend of an opaque pixel into another by a coverage: each channel of each, times the coverage and its
/// complement, rounded, summed and held within a byte.
std::uint32_t blend(std::uint32_t source, std::uint8_t coverage, std::uint32_t target)
{
    const auto times = [](std::uint32_t pair, std::uint8_t by) {
        const std::uint32_t product = (pair & 0x00ff00ff) * by + 0x007f007f;
        return ((product + ((product >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
    };
    const auto add = [](std::uint32_t a, std::uint32_t b) {
        std::uint32_t sum = a + b;
        sum |= 0x01000100 - ((sum >> 8) & 0x00ff00ff);
        return sum & 0x00ff00ff;
    };
    const std::uint8_t rest = static_cast<std::uint8_t>(~coverage);
    return add(times(source, coverage), times(target, rest))
        | add(times(source >> 8, coverage), times(target >> 8, rest)) << 8;
}

/// Strokes the glyphs of the units on the top row with Cairo, only there: it strokes their outlines but scans one row.
void strokeTopRow(cairo_surface_t* target, const std::vector<Glyph>& glyphs, const std::vector<Unit>& units,
                  double width, std::uint32_t pixel)
{
    const Canvas canvas(cairo_create(target));
    cairo_rectangle(canvas.get(), 0, 0, cairo_image_surface_get_width(target), 1);
    cairo_clip(canvas.get());
    cairo_set_source_rgb(canvas.get(), (pixel >> 16 & 0xff) / 255.0, (pixel >> 8 & 0xff) / 255.0,
                         (pixel & 0xff) / 255.0);
    cairo_set_line_width(canvas.get(), width);
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
    for (const Unit& unit : units) {
        if (unit.y > 0)
            continue;
        for (const std::size_t at : unit.glyphs) {
            cairo_set_scaled_font(canvas.get(), glyphs[at].font);
            cairo_glyph_path(canvas.get(), &glyphs[at].glyph, 1);
        }
    }
    cairo_stroke(canvas.get());
}

} // namespace

struct StrokeFromPictures::Line {
    std::vector<Glyph> glyphs;
    std::vector<Unit> units;
    double width = 0;
    int top = 0;
    std::vector<bool> isFine;
    bool isTopRowCairos = false;
};

StrokeFromPictures::StrokeFromPictures(std::unique_ptr<Line> line)
    : m_line(std::move(line))
{
}

StrokeFromPictures::StrokeFromPictures(StrokeFromPictures&&) noexcept = default;
StrokeFromPictures::~StrokeFromPictures() = default;

std::optional<StrokeFromPictures> StrokeFromPictures::of(cairo_surface_t* target, PangoLayoutLine* line, double x,
                                                         double y, double width, KeptStrokes& kept, double& workLeft)
{
    if (!(width > 0 && width <= kWidestKeptStroke) || cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
        return std::nullopt;
    // Of no bounds: Cairo leaves out of a path the glyphs that lie far enough outside its surface.
    const Surface scratchSurface(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Canvas scratch(cairo_create(scratchSurface.get()));
    std::vector<Glyph> glyphs;
    if (!glyphsOf(line, x, y, glyphs, scratch.get()) || glyphs.size() > kMostGlyphsOfALine)
        return std::nullopt;

    std::vector<Unit> units;
    for (std::size_t at = 0; at < glyphs.size(); ++at)
        units.push_back({{at}, nullptr, 0, 0});
    const int surfaceWidth = cairo_image_surface_get_width(target);
    const int surfaceHeight = cairo_image_surface_get_height(target);
    for (int round = 0;; ++round) {
        if (round == kMostMergeRounds)
            return std::nullopt;
        std::vector<Unit> shown;
        for (Unit& unit : units) {
            const Glyph& first = glyphs[unit.glyphs.front()];
            const auto pictureFor = [&](Cut cut) {
                const std::string key = keyOf(glyphs, unit.glyphs, width, cut);
                std::shared_ptr<const KeptStrokes::Picture> picture = kept.find(key);
                // Units joined too many to stroke within what is left are refused before their outline is made.
                if (!picture && workOfAPicture(unit.segments, unit.bottom - unit.top) > workLeft)
                    return picture;
                if (!picture) {
                    picture = strokePicture(glyphs, unit.glyphs, width, cut, workLeft, kept, scratch.get());
                    kept.countMade();
                    if (picture)
                        kept.keep(key, picture);
                }
                return picture;
            };
            unit.picture = pictureFor({});
            if (!unit.picture)
                return std::nullopt;
            if (unit.picture->width == 0)
                continue;
            const bool isPastLeft = wholePixelsOf(first.fixedX) + unit.picture->left + unit.picture->reachLeft < 0;
            const bool isPastTop = wholePixelsOf(first.fixedY) + unit.picture->top + unit.picture->reachTop < 0;
            if (isPastLeft || isPastTop) {
                unit.picture = pictureFor({isPastLeft ? wholePixelsOf(first.fixedX) : kUncut,
                                           isPastTop ? wholePixelsOf(first.fixedY) : kUncut});
                if (!unit.picture)
                    return std::nullopt;
            }
            unit.x = wholePixelsOf(first.fixedX) + unit.picture->left;
            unit.y = wholePixelsOf(first.fixedY) + unit.picture->top;
            // Cairo bounds a path by the surface, which changes how it scans the rows at its edges.
            const KeptStrokes::Picture& picture = *unit.picture;
            if (unit.x + picture.reachLeft < 0 || unit.y + picture.reachTop < 0
                || unit.x + picture.reachRight > surfaceWidth || unit.y + picture.reachBottom > surfaceHeight)
                return std::nullopt;
            shown.push_back(std::move(unit));
        }
        units = std::move(shown);
        bool merged = false;
        if (!mergeTouching(units, merged))
            return std::nullopt;
        if (!merged)
            break;
    }
    auto prepared = std::make_unique<Line>();
    prepared->width = width;
    if (units.empty()) {
        prepared->glyphs = std::move(glyphs);
        return StrokeFromPictures(std::move(prepared));
    }

    int top = surfaceHeight;
    int bottom = 0;
    for (const Unit& unit : units) {
        top = std::min(top, std::max(unit.y, 0));
        bottom = std::max(bottom, std::min(unit.y + unit.picture->height, surfaceHeight));
    }
    // A row of the line is scanned finely wherever any of its strokes was scanned so alone. Where none was but one
    // may have been, and another's picture depends on it, the line is left to Cairo.
    using Scan = KeptStrokes::Picture::Scan;
    const auto rows = std::size_t(bottom - top);
    std::vector<bool> isFine(rows, false);
    std::vector<bool> isEither(rows, false);
    std::vector<bool> differs(rows, false);
    for (const Unit& unit : units) {
        for (int row = std::max(top, unit.y); row < std::min(bottom, unit.y + unit.picture->height); ++row) {
            const auto at = std::size_t(row - unit.y);
            const auto line = std::size_t(row - top);
            isFine[line] = isFine[line] || unit.picture->scans[at] == Scan::Finely;
            isEither[line] = isEither[line] || unit.picture->scans[at] == Scan::Either;
            differs[line] = differs[line] || unit.picture->differs[at];
        }
    }
    const bool isTopRowCairos =
        std::any_of(units.begin(), units.end(), [](const Unit& unit) { return unit.picture->isCutAtTop; });
    for (std::size_t row = 0; row < rows; ++row) {
        if (!isFine[row] && isEither[row] && differs[row] && !(isTopRowCairos && row + top == 0))
            return std::nullopt;
    }
    prepared->glyphs = std::move(glyphs);
    prepared->units = std::move(units);
    prepared->top = top;
    prepared->isFine = std::move(isFine);
    prepared->isTopRowCairos = isTopRowCairos;
    return StrokeFromPictures(std::move(prepared));
}

void StrokeFromPictures::draw(cairo_surface_t* target, std::uint32_t pixel) const
{
    const std::vector<Unit>& units = m_line->units;
    if (units.empty())
        return;
    const int surfaceWidth = cairo_image_surface_get_width(target);
    const int surfaceHeight = cairo_image_surface_get_height(target);
    const int top = m_line->top;
    const std::vector<bool>& isFine = m_line->isFine;
    const bool isTopRowCairos = m_line->isTopRowCairos;
    cairo_surface_flush(target);
    std::uint8_t* const data = cairo_image_surface_get_data(target);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(target);
    // No two pictures share a pixel, so each pixel takes its coverage from one. Outside the surface, a picture holds
    // only its empty margin.
    const int firstRow = isTopRowCairos ? 1 : 0;
    for (const Unit& unit : units) {
        const KeptStrokes::Picture& picture = *unit.picture;
        const int first = std::max(unit.x, 0);
        const int last = std::min(unit.x + picture.width, surfaceWidth);
        for (int row = std::max(unit.y, firstRow); row < std::min(unit.y + picture.height, surfaceHeight); ++row) {
            const std::vector<std::uint8_t>& source =
                isFine[std::size_t(row - top)] && !picture.finely.empty() ? picture.finely : picture.alone;
            const std::uint8_t* const values = source.data() + std::size_t(row - unit.y) * picture.width - unit.x;
            auto* const pixels = reinterpret_cast<std::uint32_t*>(data + row * stride);
            for (int column = first; column < last; ++column) {
                const std::uint8_t value = values[column];
                if (value == 255)
                    pixels[column] = pixel;
                else if (value > 0)
                    pixels[column] = blend(pixel, value, pixels[column]);
            }
        }
    }
    cairo_surface_mark_dirty(target);
    if (isTopRowCairos)
        strokeTopRow(target, m_line->glyphs, units, m_line->width, pixel);
}

bool strokeFromKeptPictures(cairo_surface_t* target, PangoLayoutLine* line, double x, double y, double width,
                            std::uint32_t pixel, KeptStrokes& kept)
{
    double workLeft = text_limits::kMostStrokeWork;
    const std::optional<StrokeFromPictures> stroke = StrokeFromPictures::of(target, line, x, y, width, kept, workLeft);
    if (stroke)
        stroke->draw(target, pixel);
    return stroke.has_value();
}

} // namespace curtain::platform
