#include "platform/linux/text/font_catalog.h"

#include "base/ascii.h"
#include "platform/text_limits.h"

#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>

namespace curtain::platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultFamily = "Liberation Sans";
constexpr const char* kChineseFamily = "WenQuanYi Micro Hei";

/// The phone's own fonts, by how their names begin, and the families that have the same measures.
constexpr std::pair<std::string_view, const char*> kStandIns[] = {
    {"helvetica", "Liberation Sans"},
    {"arial", "Liberation Sans"},
    {"times", "Liberation Serif"},
    {"courier", "Liberation Mono"},
};

/// Names are compared without their blanks and their case.
std::string folded(std::string name)
{
    std::erase(name, ' ');
    return asciiLowered(std::move(name));
}

std::set<fs::path> fontFilesIn(const std::string& folder)
{
    std::set<fs::path> files;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != end(entry); entry.increment(error)) {
        const std::string extension = folded(entry->path().extension());
        if (extension == ".ttf" || extension == ".otf")
            files.insert(entry->path());
    }
    return files;
}

/// A face and the names that it answers to.
struct Face {
    explicit Face(FcPattern* pattern)
        : description(pango_fc_font_description_from_pattern(pattern, false))
    {
        FcChar8* text = nullptr;
        if (FcPatternGetString(pattern, FC_POSTSCRIPT_NAME, 0, &text) == FcResultMatch)
            postScriptName = reinterpret_cast<const char*>(text);
        for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &text) == FcResultMatch; ++i)
            families.emplace_back(reinterpret_cast<const char*>(text));
    }

    /// 0 for the face that a bare family name means.
    int distanceFromRegular() const
    {
        return std::abs(pango_font_description_get_weight(description.get()) - PANGO_WEIGHT_NORMAL)
            + 1000 * (pango_font_description_get_style(description.get()) != PANGO_STYLE_NORMAL)
            + 1000 * (pango_font_description_get_stretch(description.get()) != PANGO_STRETCH_NORMAL);
    }

    FontDescription description;
    std::string fileStem;
    std::string postScriptName;
    std::vector<std::string> families;
};

bool hasFamily(FcPattern* pattern)
{
    FcChar8* family = nullptr;
    return FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch;
}

/// Each face is known to fontconfig under a family of its own, so that no namesake is taken for it.
std::vector<Face> registerFontFiles(FcConfig* config, const std::set<fs::path>& files)
{
    std::vector<Face> faces;
    for (const fs::path& file : files) {
        const FcFontSet* known = FcConfigGetFonts(config, FcSetApplication);
        const int first = known ? known->nfont : 0;
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str())))
            continue;
        known = FcConfigGetFonts(config, FcSetApplication);
        for (FcPattern* pattern : std::span(known->fonts, known->nfont).subspan(first)) {
            if (!hasFamily(pattern))
                continue;
            const std::string family = "Bundle font " + std::to_string(faces.size());
            Face& face = faces.emplace_back(pattern);
            face.fileStem = file.stem();
            pango_font_description_set_family(face.description.get(), family.c_str());
            FcPatternDel(pattern, FC_FAMILY);
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        }
    }
    return faces;
}

std::vector<Face> systemFaces(FcConfig* config)
{
    std::vector<Face> faces;
    if (const FcFontSet* installed = FcConfigGetFonts(config, FcSetSystem)) {
        for (FcPattern* pattern : std::span(installed->fonts, installed->nfont)) {
            if (hasFamily(pattern))
                faces.emplace_back(pattern);
        }
    }
    return faces;
}

/// A name that is taken keeps its face.
void addNames(std::map<std::string, FontDescription>& names, std::vector<Face> faces)
{
    std::stable_sort(faces.begin(), faces.end(),
                     [](const Face& a, const Face& b) { return a.distanceFromRegular() < b.distanceFromRegular(); });
    const auto add = [&](const std::string& name, const Face& face) {
        if (!name.empty())
            names.try_emplace(folded(name), FontDescription(pango_font_description_copy(face.description.get())));
    };
    for (const Face& face : faces)
        add(face.fileStem, face);
    for (const Face& face : faces)
        add(face.postScriptName, face);
    for (const Face& face : faces) {
        for (const std::string& family : face.families)
            add(family, face);
    }
}

// Pango breaks a line with a margin of three of the font's approximate widths, which it works out the first time that
// it is asked for the font's measures in a language, by laying out that language's sample text in the font alone. A
// font that this layout asks for first, such as the one that the sample falls back to, keeps approximate widths of 0
// for as long as it lives, and breaks lines without the margin: where a line breaks would depend on the texts laid out
// before. So the fonts that the sample falls back to are measured first, each on its own, as if asked for before it.
// Two fonts that each fall back to the other for one sample would still leave one of them so.

using MeasuresOfFont = PangoFontMetrics* (*)(PangoFont*, PangoLanguage*);

MeasuresOfFont pangosMeasures = nullptr;
thread_local int measuring = 0;

/// The sample texts of the languages whose fallbacks a font has had measured.
GQuark samplesMeasured()
{
    static const GQuark quark = g_quark_from_static_string("curtain-samples-measured");
    return quark;
}

PangoFontMetrics* measuresOf(PangoFont* font, PangoLanguage* language);

/// What Pango's layout of the language's sample text and of the digits, in the font alone, asks for.
void measureFallbacks(PangoFont* font, PangoLanguage* language)
{
    const char* const sample = pango_language_get_sample_string(language);
    using Samples = std::vector<const char*>;
    auto* samples = static_cast<Samples*>(g_object_get_qdata(G_OBJECT(font), samplesMeasured()));
    if (!samples) {
        samples = new Samples;
        g_object_set_qdata_full(G_OBJECT(font), samplesMeasured(), samples,
                                [](gpointer data) { delete static_cast<Samples*>(data); });
    }
    PangoFontMap* const fonts = pango_font_get_font_map(font);
    if (std::ranges::find(*samples, sample) != samples->end() || !fonts || !PANGO_IS_CAIRO_FONT(font))
        return;
    samples->push_back(sample);
    // In the font's own options, as Pango lays the sample out, so that the fallbacks are the fonts that it finds.
    const Owned<PangoContext> context(pango_font_map_create_context(fonts));
    pango_context_set_language(context.get(), language);
    if (cairo_scaled_font_t* const scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font))) {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_scaled_font_get_font_options(scaled, options.get());
        pango_cairo_context_set_font_options(context.get(), options.get());
    }
    const FontDescription description(pango_font_describe_with_absolute_size(font));
    pango_context_set_font_description(context.get(), description.get());
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (const char* text : {sample, "0123456789"}) {
        GList* const items = pango_itemize(context.get(), text, 0, int(std::strlen(text)), attributes.get(), nullptr);
        for (GList* item = items; item; item = item->next) {
            const PangoAnalysis& analysis = static_cast<PangoItem*>(item->data)->analysis;
            if (analysis.font && analysis.font != font)
                pango_font_metrics_unref(measuresOf(analysis.font, analysis.language));
        }
        g_list_free_full(items, [](gpointer item) { pango_item_free(static_cast<PangoItem*>(item)); });
    }
}

PangoFontMetrics* measuresOf(PangoFont* font, PangoLanguage* language)
{
    if (measuring == 0)
        measureFallbacks(font, language);
    ++measuring;
    PangoFontMetrics* const metrics = pangosMeasures(font, language);
    --measuring;
    return metrics;
}

/// For the fonts of the kind that the context loads, in every context of the process.
void measureFontsOnTheirOwn(PangoContext* context)
{
    const FontDescription description(pango_font_description_from_string(kDefaultFamily));
    const Owned<PangoFont> font(pango_context_load_font(context, description.get()));
    if (!font)
        return;
    PangoFontClass* const kind = PANGO_FONT_GET_CLASS(font.get());
    if (kind->get_metrics == measuresOf || (pangosMeasures && kind->get_metrics != pangosMeasures))
        return;
    pangosMeasures = kind->get_metrics;
    kind->get_metrics = measuresOf;
}

/// Unhinted, so that a text has the width that the font's design gives it, as on the phone.
Owned<PangoContext> makeContext(FcConfig* config)
{
    const Owned<PangoFontMap> fonts(pango_cairo_font_map_new());
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts.get()), config);

    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);

    Owned<PangoContext> context(pango_font_map_create_context(fonts.get()));
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    measureFontsOnTheirOwn(context.get());
    return context;
}

/// Each line as high as the font's extents, at least a pixel, and its baseline where the font's ascent and descent
/// centre its letters in it.
SizedFont measured(PangoContext* context, FontDescription description)
{
    const Owned<PangoFont> font(pango_context_load_font(context, description.get()));
    cairo_font_extents_t extents{};
    if (cairo_scaled_font_t* scaled = font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font.get())) : nullptr)
        cairo_scaled_font_extents(scaled, &extents);
    const double height = std::ceil(std::max({extents.height, extents.ascent + extents.descent, 1.0}));
    return {std::move(description), float(height), float(std::round((height + extents.ascent - extents.descent) / 2))};
}

FontDescription describeStandIn(const std::string& name)
{
    FontDescription description(pango_font_description_new());
    pango_font_description_set_family(description.get(), kDefaultFamily);
    const auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
    for (const auto& [prefix, family] : kStandIns) {
        if (!name.starts_with(prefix))
            continue;
        pango_font_description_set_family(description.get(), family);
        if (has("bold"))
            pango_font_description_set_weight(description.get(), PANGO_WEIGHT_BOLD);
        if (has("italic") || has("oblique"))
            pango_font_description_set_style(description.get(), PANGO_STYLE_ITALIC);
    }
    return description;
}

} // namespace

FontCatalog::FontCatalog(const std::string& bundle)
    : m_bundle(bundle)
{
    static std::uint64_t readings = 0;
    m_generation = ++readings;
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    addNames(m_faces, registerFontFiles(config.get(), fontFilesIn(bundle)));
    addNames(m_faces, systemFaces(config.get()));
    m_context = makeContext(config.get());
}

std::shared_ptr<const SizedFont> FontCatalog::sized(const Font& font)
{
    // Scripts use a few fonts at a few sizes; a text node that gives every label another size starts afresh.
    const auto keep = [&](auto& fonts, auto key) {
        auto& kept = fonts[std::move(key)];
        if (!kept) {
            if (fonts.size() > text_limits::kMostKeptFonts)
                std::erase_if(fonts, [](const auto& entry) { return entry.second != nullptr; });
            kept = std::make_shared<const SizedFont>(measured(m_context.get(), describe(font)));
        }
        return kept;
    };
    if (font.name.size() > text_limits::kLongestFontName)
        return keep(m_sizedByNumber, std::pair(numberOf(font.name), font.size));
    return keep(m_sized, std::pair(font.name, font.size));
}

std::uint64_t FontCatalog::numberOf(const std::string& longName)
{
    // Never given twice, so that a number that was forgotten stands for no name again.
    static std::uint64_t numbers = 0;
    if (const auto known = m_longNames.find(longName); known != m_longNames.end())
        return known->second;
    if (m_longNameBytes + longName.size() > text_limits::kMostLongFontNameBytes) {
        m_longNames.clear();
        m_longNameBytes = 0;
    }
    m_longNameBytes += longName.size();
    return m_longNames.emplace(longName, ++numbers).first->second;
}

FontDescription FontCatalog::describe(const Font& font) const
{
    const std::string name = folded(fs::path(font.name).stem());
    const auto known = m_faces.find(name);
    FontDescription description = known != m_faces.end()
        ? FontDescription(pango_font_description_copy(known->second.get()))
        : describeStandIn(name);

    const std::string families =
        std::string(pango_font_description_get_family(description.get())) + ',' + kDefaultFamily + ',' + kChineseFamily;
    pango_font_description_set_family(description.get(), families.c_str());
    pango_font_description_set_absolute_size(description.get(), font.size * PANGO_SCALE);
    return description;
}

} // namespace curtain::platform
