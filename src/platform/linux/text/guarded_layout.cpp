#include "platform/linux/text/guarded_layout.h"

#include "base/saturate.h"
#include "platform/linux/text/emoji_runs.h"
#include "platform/linux/text/joining_letters.h"
#include "platform/linux/text/kept_layouts.h"
#include "platform/linux/text/levels.h"
#include "platform/linux/text/text_layer.h"
#include "platform/linux/text/unicode_classes.h"
#include "platform/text_limits.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace curtain::platform {

namespace {

/// Shaping takes time quadratic in the length of a run of invisible characters in some fonts, so a long run is split
/// into runs that Pango shapes apart, by an attribute that changes nothing else. That is so where Pango shapes the run
/// apart from any letter. A run that stays in the run of the letter before it takes linear time, and splitting it would
/// part the letters that join across it, so such a run stays whole.
void splitInvisibleRuns(PangoContext* context, const PangoFontDescription* font, std::string_view text,
                        PangoAttrList* attributes)
{
    JoiningLetters joining(text, context, font);
    const char* const end = text.data() + text.size();
    for (const char* character = text.data(); character < end;) {
        if (!isWithoutGlyph(g_utf8_get_char(character))) {
            character = g_utf8_next_char(character);
            continue;
        }
        const char* const first = character;
        std::size_t run = 0;
        bool isInRun = true;
        for (; character < end && isWithoutGlyph(g_utf8_get_char(character)); character = g_utf8_next_char(character)) {
            isInRun = isInRun && staysInRun(g_utf8_get_char(character));
            ++run;
        }
        if (run < 2 * text_limits::kStretchWithoutGlyph
            || (isInRun && joining.joinsAcross(static_cast<std::size_t>(first - text.data()))))
            continue;
        // Every other stretch of kStretchWithoutGlyph, from the second, so that no visible character is next to one.
        const char* start = first;
        for (std::size_t stretch = 1; 2 * text_limits::kStretchWithoutGlyph * stretch <= run; ++stretch) {
            for (std::size_t skip = 0; skip < text_limits::kStretchWithoutGlyph; ++skip)
                start = g_utf8_next_char(start);
            const char* stop = start;
            for (std::size_t skip = 0; skip < text_limits::kStretchWithoutGlyph; ++skip)
                stop = g_utf8_next_char(stop);
            PangoAttribute* const apart = pango_attr_letter_spacing_new(0);
            apart->start_index = static_cast<guint>(start - text.data());
            apart->end_index = static_cast<guint>(stop - text.data());
            pango_attr_list_insert(attributes, apart);
            start = stop;
        }
    }
}

void insert(PangoAttrList* attributes, PangoAttribute* attribute, const Span& span)
{
    attribute->start_index = static_cast<guint>(span.start);
    attribute->end_index = static_cast<guint>(span.end);
    pango_attr_list_insert(attributes, attribute);
}

/// Writes the fields of a request one after another, each of its size first where that varies, so that no two requests
/// give the same key. A field of a type that it cannot write does not compile. The request's width is left to the end
/// of the key (see withReach).
class KeyWriter {
public:
    explicit KeyWriter(const LayoutRequest& request)
        : m_request(request)
    {
    }

    std::string take() { return std::move(m_key); }

    template <class T>
    requires std::is_arithmetic_v<T>
    void add(T value) { m_key.append(reinterpret_cast<const char*>(&value), sizeof value); }

    /// The context as it stands: its address, and its serial, which changes with its fonts.
    void add(PangoContext* context)
    {
        add(reinterpret_cast<std::uintptr_t>(context));
        add(context ? pango_context_get_serial(context) : 0);
    }

    void add(const PangoFontDescription* font)
    {
        const Owned<char, g_free> name(font ? pango_font_description_to_string(font) : nullptr);
        add(std::string_view(name ? name.get() : ""));
        add(font != nullptr);
    }

    void add(std::string_view text)
    {
        add(text.size());
        m_key += text;
    }

    void add(const std::optional<float>& value)
    {
        if (&value == &m_request.width)
            return;
        add(value.has_value());
        add(value.value_or(0));
    }

    void add(const Span& span)
    {
        add(span.start);
        add(span.end);
    }

    void add(const std::vector<Span>& spans)
    {
        add(spans.size());
        for (const Span& span : spans)
            add(span);
    }

    void add(const DirectionalCarry& carry)
    {
        const auto& [overflowIsolates, overflowEmbeddings, isPastSeparator] = carry;
        add(overflowIsolates);
        add(overflowEmbeddings);
        add(isPastSeparator);
    }

    static int widthInPangoUnits(const std::optional<float>& width)
    {
        return width ? saturate(*width * PANGO_SCALE) : -1;
    }

private:
    const LayoutRequest& m_request;
    std::string m_key;
};

/// Everything that a layout is made of, from the request as a whole, but its width and the attributes that the guards
/// add, which follow from it.
std::string keyOf(const LayoutRequest& request)
{
    KeyWriter key(request);
    std::apply([&](const auto&... field) { (key.add(field), ...); }, fieldsOf(request));
    return key.take();
}

/// What a key ends with: the width in Pango's units, or that the layout is kept for every width that its lines fit.
enum class Reach : char { Width, AnyWidth };

std::string withReach(std::string key, Reach reach, int width = 0)
{
    key += static_cast<char>(reach);
    if (reach == Reach::Width)
        key.append(reinterpret_cast<const char*>(&width), sizeof width);
    return key;
}

/// Pango looks for a place to wrap a line only where its runs pass the width, so where no line of a layout wraps, a
/// layout of the same text and attributes at any width that each line fits, or at none, has the same lines. Of such a
/// layout, the least width that each line fits however its runs are taken, in Pango's units: the glyphs' advances
/// but those that go back; none where a line wraps, starting neither a paragraph nor after a line separator. Pango
/// ends a line at no other break that Unicode makes mandatory, such as a form feed, but may wrap there.
std::optional<std::int64_t> unwrappedWidth(PangoLayout* layout)
{
    const std::string_view text = pango_layout_get_text(layout);
    std::int64_t widest = 0;
    GSList* const lines = pango_layout_get_lines_readonly(layout);
    for (GSList* entry = lines; entry; entry = entry->next) {
        const auto* const line = static_cast<const PangoLayoutLine*>(entry->data);
        const bool isBroken =
            line->is_paragraph_start || text.substr(0, static_cast<std::size_t>(line->start_index)).ends_with("\u2028");
        if (entry != lines && !isBroken)
            return std::nullopt;
        std::int64_t width = 0;
        for (GSList* run = line->runs; run; run = run->next) {
            const PangoGlyphString* const glyphs = static_cast<const PangoGlyphItem*>(run->data)->glyphs;
            for (int glyph = 0; glyph < glyphs->num_glyphs; ++glyph)
                width += std::max(glyphs->glyphs[glyph].geometry.width, 0);
        }
        widest = std::max(widest, width);
    }
    return widest;
}

} // namespace

Owned<PangoLayout> layOut(const LayoutRequest& request)
{
    std::string disarmed;
    const std::string_view text = disarmDirectionalControls(request.text, disarmed, request.carry, request.carriedFrom);
    const int width = KeyWriter::widthInPangoUnits(request.width);
    // A text that may hold a run of emoji takes attributes by the width, which a layout at another has otherwise.
    const bool mayServeAnyWidth = request.isKept && !mayHoldLongEmojiRun(text);
    std::string key = request.isKept ? keyOf(request) : std::string();
    std::string keyOfWidth = request.isKept ? withReach(key, Reach::Width, width) : std::string();
    TextLayer& layer = TextLayer::current();
    if (request.isKept) {
        if (Owned<PangoLayout> kept = layer.layouts().find(keyOfWidth))
            return kept;
        const std::int64_t wanted = request.width ? width : std::numeric_limits<std::int64_t>::max();
        if (Owned<PangoLayout> kept =
                mayServeAnyWidth ? layer.layouts().find(withReach(key, Reach::AnyWidth), wanted) : nullptr)
            return kept;
    }
    Owned<PangoLayout> layout(pango_layout_new(request.context));
    pango_layout_set_font_description(layout.get(), request.font);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout.get(), width);

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    for (const Span& span : request.unbreakable)
        insert(attributes.get(), pango_attr_allow_breaks_new(false), span);
    for (const Span& span : request.apart)
        insert(attributes.get(), pango_attr_letter_spacing_new(0), span);
    for (const Span& span : request.hidden) {
        PangoRectangle nothing{};
        insert(attributes.get(), pango_attr_shape_new(&nothing, &nothing), span);
    }
    if (request.spanFont)
        insert(attributes.get(), pango_attr_font_desc_new(request.spanFont), request.fontSpan);
    if (request.hiddenFont) {
        insert(attributes.get(), pango_attr_font_desc_new(request.hiddenFont), request.hiddenFontSpan);
        insert(attributes.get(), pango_attr_fallback_new(false), request.hiddenFontSpan);
    }
    splitInvisibleRuns(request.context, request.font, text, attributes.get());
    // Pango measures a line again only where it wraps.
    const std::vector<std::size_t> meetings = request.width
        ? splitEmojiRuns(request.context, request.font, text, *request.width, attributes.get(),
                         [](PangoContext* context, const PangoFontDescription* font, std::string_view whole) {
                             return layOut({.context = context, .font = font, .text = whole});
                         })
        : std::vector<std::size_t>();
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    ++layer.work().layouts;
    layer.work().bytes += text.size();
    joinStretches(layout.get(), meetings);
    if (!request.isKept)
        return layout;
    if (const std::optional<std::int64_t> least = mayServeAnyWidth ? unwrappedWidth(layout.get()) : std::nullopt;
        least && (!request.width || *least <= width))
        layer.layouts().keep(withReach(std::move(key), Reach::AnyWidth), layout.get(), *least);
    else
        layer.layouts().keep(std::move(keyOfWidth), layout.get());
    return layout;
}

} // namespace curtain::platform
