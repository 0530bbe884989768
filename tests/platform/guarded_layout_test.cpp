/*
 * Checks that laying text out with keeping turned on gives the same lines as laying it out afresh,
 * and that a kept layout does not answer a request that differs. The first test compares by value:
 * random texts are laid out at several widths, and both layouts are reduced to plain numbers. The
 * second goes by count, changing one field of a request at a time and watching the layout counter.
 * Both clear the text layer's kept layouts before each text or field, so that earlier requests
 * cannot answer later ones.
 */
#include "platform/linux/text/guarded_layout.h"
#include "support/layout_work.h"
#include "support/text_layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace curtain::test {
namespace {

using GuardedLayout = TextLayerTest;

/// What a layout's lines are, as the text layer reads them: where each starts and ends, its direction, its extents,
/// and its runs with their glyphs' advances.
struct LineShape {
    int start = 0;
    int length = 0;
    bool startsParagraph = false;
    int direction = 0;
    int x = 0;
    int width = 0;
    // One tuple for each run: byte offset in the text, byte length, glyph count and the sum of the
    // glyphs' advances in Pango units.
    std::vector<std::tuple<int, int, int, int>> runs;

    bool operator==(const LineShape&) const = default;
};

// Copies out plain numbers, so the result outlives the layout. Callers pass the pointer of a
// temporary, which lives to the end of the full expression, long enough for this walk.
std::vector<LineShape> shapeOf(PangoLayout* layout)
{
    std::vector<LineShape> lines;
    for (GSList* entry = pango_layout_get_lines_readonly(layout); entry; entry = entry->next) {
        auto* const line = static_cast<PangoLayoutLine*>(entry->data);
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        LineShape shape{line->start_index,
                        line->length,
                        bool(line->is_paragraph_start),
                        int(line->resolved_dir),
                        logical.x,
                        logical.width,
                        {}};
        for (GSList* run = line->runs; run; run = run->next) {
            const auto* const glyphs = static_cast<const PangoGlyphItem*>(run->data);
            int advances = 0;
            for (int glyph = 0; glyph < glyphs->glyphs->num_glyphs; ++glyph)
                advances += glyphs->glyphs->glyphs[glyph].geometry.width;
            shape.runs.emplace_back(glyphs->item->offset, glyphs->item->length, glyphs->glyphs->num_glyphs, advances);
        }
        lines.push_back(std::move(shape));
    }
    return lines;
}

TEST_F(GuardedLayout, AKeptLayoutHasTheLinesOfAFreshOneAtEveryWidthItIsTakenFor)
{
    // A layout that no width wrapped serves every width that its lines fit. Whatever was kept before, a layout taken
    // from the kept ones must have the lines that one made afresh at that width has: the plain walk is the model.
    platform::FontCatalog& catalog = platform::TextLayer::current().catalog();
    const auto sized = catalog.sized({"Helvetica", 14});
    const std::vector<std::string> words = {"score",
                                            "guild",
                                            "\u05e9\u05dc\u05d5\u05dd",
                                            "\u0645\u0631\u062d\u0628\u0627",
                                            "12.5%",
                                            "\u4f60\u597d",
                                            "a\u0301",
                                            "\u0e01\u0e34",
                                            "\u200d",
                                            "\t",
                                            "\n",
                                            "\u2028",
                                            "\f",
                                            "\u2066x\u2069",
                                            "  ",
                                            "\u0915\u094d\u0937",
                                            "(",
                                            ")"};
    std::mt19937 random(41);
    // Requests that a layout kept for another width answered: the path under test.
    int takenForAnotherWidth = 0;
    for (int round = 0; round < 60; ++round) {
        std::string text;
        // One to fourteen words, each followed by a space in about two cases of three, so that
        // scripts and marks also meet with nothing between them.
        for (std::size_t count = 1 + random() % 14; count-- > 0;)
            text += words[random() % words.size()] + (random() % 3 ? " " : "");
        const auto request = [&](std::optional<float> width, bool isKept) {
            return platform::LayoutRequest{.context = catalog.context(),
                                           .font = sized->description.get(),
                                           .text = text,
                                           .width = width,
                                           .isKept = isKept};
        };
        // Extents are in Pango units, 1024 to a pixel: a first line of 102400 units gives a
        // natural width of 100. Lines after a break in the text are not measured here.
        const float natural =
            float(shapeOf(platform::layOut(request(std::nullopt, false)).get()).front().width) / PANGO_SCALE;
        // Widths about the text's own, on either side, in an order of its own for each text.
        std::vector<std::optional<float>> widths = {std::nullopt, natural + 1, natural, natural - 1,
                                                    natural / 2,  natural * 3, 4};
        std::shuffle(widths.begin(), widths.end(), random);
        // The first pass over each text starts with nothing kept; the second asks for the same
        // widths again, with whatever the first one left.
        platform::TextLayer::current().layouts().clear();
        for (int pass = 0; pass < 2; ++pass) {
            for (const std::optional<float>& width : widths) {
                const std::size_t made = platform::layoutWork().layouts;
                const auto kept = shapeOf(platform::layOut(request(width, true)).get());
                const auto fresh = shapeOf(platform::layOut(request(width, false)).get());
                EXPECT_TRUE(kept == fresh) << "round " << round << ", width " << width.value_or(-1) << ": " << text;
                // The unkept request adds one layout itself, so a rise of exactly one means that
                // the kept request was answered without making any, and a rise of two that it made
                // its own. The second pass is not counted, because there a layout of the very same
                // width may answer.
                takenForAnotherWidth += pass == 0 && platform::layoutWork().layouts == made + 1;
            }
        }
    }
    // Of the 60 * 7 = 420 requests in first passes, more than 60 must be answered this way;
    // without this check the test would also pass if nothing were ever reused.
    EXPECT_GT(takenForAnotherWidth, 60);
}

TEST_F(GuardedLayout, AKeptLayoutIsFoundOnlyByARequestAlikeInEveryField)
{
    // Whatever field of a request differs, the layout kept for another is not taken: one change for each field, which
    // must be as many as the request has.
    platform::FontCatalog& catalog = platform::TextLayer::current().catalog();
    const auto helvetica = catalog.sized({"Helvetica", 14});
    const auto courier = catalog.sized({"Courier", 14});
    const auto times = catalog.sized({"Times", 14});
    // Built on the same font map, so it differs as an object and not in the fonts behind it.
    const platform::Owned<PangoContext> otherContext(
        pango_font_map_create_context(pango_context_get_font_map(catalog.context())));
    const std::string text = "a score of words that wraps onto lines";
    // One letter differs and the length is the same, so comparing lengths cannot tell the two
    // apart.
    const std::string otherText = "a score of words that wraps onto limes";
    // The spans and the extra fonts are filled in so that the changes below go from one value to
    // another; carry and carriedFrom keep their defaults and are changed from there.
    const platform::LayoutRequest alike{.context = catalog.context(),
                                        .font = helvetica->description.get(),
                                        .text = text,
                                        .width = 60,
                                        .unbreakable = {{0, 7}},
                                        .apart = {{2, 4}},
                                        .hidden = {{8, 9}},
                                        .hiddenFont = times->description.get(),
                                        .hiddenFontSpan = {8, 9},
                                        .spanFont = courier->description.get(),
                                        .fontSpan = {0, 4},
                                        .isKept = true};
    const std::vector<std::pair<const char*, std::function<void(platform::LayoutRequest&)>>> changes = {
        {"context", [&](auto& request) { request.context = otherContext.get(); }},
        {"font", [&](auto& request) { request.font = times->description.get(); }},
        {"text", [&](auto& request) { request.text = otherText; }},
        {"width", [](auto& request) { request.width = 61; }},
        {"unbreakable",
         [](auto& request) {
             request.unbreakable = {{0, 8}};
         }},
        {"apart",
         [](auto& request) {
             request.apart = {{2, 5}};
         }},
        {"hidden",
         [](auto& request) {
             request.hidden = {{9, 10}};
         }},
        {"hiddenFont", [&](auto& request) { request.hiddenFont = courier->description.get(); }},
        {"hiddenFontSpan",
         [](auto& request) {
             request.hiddenFontSpan = {8, 10};
         }},
        {"spanFont", [&](auto& request) { request.spanFont = times->description.get(); }},
        {"fontSpan",
         [](auto& request) {
             request.fontSpan = {0, 5};
         }},
        {"carry", [](auto& request) { request.carry.overflowIsolates = 1; }},
        {"carriedFrom", [](auto& request) { request.carriedFrom = 3; }},
        {"isKept", [](auto& request) { request.isKept = false; }},
    };
    // Stops the test when fieldsOf lists more fields than there are changes. It compares counts,
    // not names, so a new field needs its own entry above.
    ASSERT_EQ(changes.size(), std::tuple_size_v<decltype(platform::fieldsOf(alike))>);
    for (const auto& [field, change] : changes) {
        platform::TextLayer::current().layouts().clear();
        (void)platform::layOut(alike);
        // The control: the same request again makes no layout, so the one made further down is
        // owed to the changed field and not to a store that keeps nothing.
        EXPECT_EQ(layoutWorkOf([&] { (void)platform::layOut(alike); }).layouts, 0u) << field;
        platform::LayoutRequest changed = alike;
        change(changed);
        EXPECT_EQ(layoutWorkOf([&] { (void)platform::layOut(changed); }).layouts, 1u) << field;
    }
}

} // namespace
} // namespace curtain::test
