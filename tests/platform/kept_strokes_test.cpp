#include "platform/linux/text/kept_strokes.h"
#include "platform/linux/text/text_layer.h"
#include "support/text_layer.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace curtain::test {
namespace {

using KeptStrokes = TextLayerTest;

constexpr int kWidth = 700;
constexpr int kHeight = 100;

struct Case {
    const char* font;
    double size;
    const char* text;
};

const Case kCases[] = {
    {"WenQuanYi Micro Hei", 20, "\u6b22\u8fce\u56de\u6765\uff0c\u52c7\u58eb\uff01\u94c1\u5821\u7684\u5927\u95e8"},
    {"WenQuanYi Micro Hei", 48, "\u4e8c\u5341\u53e3\u65e5"},
    {"WenQuanYi Micro Hei", 13, "\u83b7\u5f97250\u91d1\u5e01\u300c\u7c73\u62c9_77\u300d"},
    {"Liberation Sans", 20, "Hello world, brave one! Quest 250 gold."},
    {"Liberation Sans", 48, "MAVY kx"},
    {"DejaVu Sans", 14, "iIl1|-_=+ WAVE"},
    {"Liberation Serif", 31.5, "fi ffl Qg\u00c5\u0301"},
    {"Noto Sans Arabic", 24, "\u0633\u0644\u0627\u0645 \u0639\u0644\u064a\u0643\u0645"},
    {"Noto Sans Hebrew", 22, "\u05e9\u05dc\u05d5\u05dd abc \u05e2\u05d5\u05dc\u05dd"},
    // Strokes that run into one another for many times the font's size.
    {"Liberation Sans", 9, "mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm"},
};

PangoLayout* layoutOf(PangoContext* context, const Case& one)
{
    PangoLayout* const layout = pango_layout_new(context);
    const platform::FontDescription font(pango_font_description_from_string(one.font));
    pango_font_description_set_absolute_size(font.get(), one.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
    pango_layout_set_text(layout, one.text, -1);
    return layout;
}

/// A target with something on it already, as the lines above leave it.
platform::Surface targetWithBackground()
{
    platform::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight));
    const platform::Canvas canvas(cairo_create(surface.get()));
    cairo_set_source_rgba(canvas.get(), 0.2, 0.5, 0.9, 0.6);
    cairo_rectangle(canvas.get(), 0, 30, kWidth, 12);
    cairo_fill(canvas.get());
    cairo_surface_flush(surface.get());
    return surface;
}

struct Stroke {
    double x;
    double y;
    double width;
};

/// The line stroked whole by Cairo: what the kept pictures must give.
platform::Surface strokedWhole(PangoLayoutLine* line, const Stroke& stroke)
{
    platform::Surface surface = targetWithBackground();
    const platform::Canvas canvas(cairo_create(surface.get()));
    cairo_set_source_rgb(canvas.get(), 40 / 255.0, 200 / 255.0, 7 / 255.0);
    cairo_set_line_width(canvas.get(), stroke.width);
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(canvas.get(), stroke.x, stroke.y);
    pango_cairo_layout_line_path(canvas.get(), line);
    cairo_stroke(canvas.get());
    cairo_surface_flush(surface.get());
    return surface;
}

platform::Surface strokedFromKept(PangoLayoutLine* line, const Stroke& stroke, platform::KeptStrokes& kept,
                                  bool& isDrawn)
{
    platform::Surface surface = targetWithBackground();
    isDrawn = platform::strokeFromKeptPictures(surface.get(), line, stroke.x, stroke.y, stroke.width,
                                               platform::opaquePixelOf(40 / 255.0, 200 / 255.0, 7 / 255.0), kept);
    cairo_surface_flush(surface.get());
    return surface;
}

struct Difference {
    int most = 0;
    int pixels = 0;
};

Difference differenceOf(cairo_surface_t* one, cairo_surface_t* other)
{
    Difference difference;
    const std::uint8_t* const a = cairo_image_surface_get_data(one);
    const std::uint8_t* const b = cairo_image_surface_get_data(other);
    const int stride = cairo_image_surface_get_stride(one);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            int most = 0;
            for (int channel = 0; channel < 4; ++channel)
                most = std::max(most, std::abs(a[y * stride + x * 4 + channel] - b[y * stride + x * 4 + channel]));
            difference.most = std::max(difference.most, most);
            difference.pixels += most > 0;
        }
    }
    return difference;
}

bool isSame(cairo_surface_t* one, cairo_surface_t* other)
{
    return std::memcmp(cairo_image_surface_get_data(one), cairo_image_surface_get_data(other),
                       std::size_t(cairo_image_surface_get_stride(one)) * kHeight)
        == 0;
}

// The strokes that Cairo draws of a whole line, against those of kept pictures: at whole and fractional origins, cut by
// the surface's left and top edges, thin and wide, over what is drawn already, in fonts whose glyphs touch and whose
// straight edges let Cairo scan rows whole, and in scripts whose letters join.
TEST_F(KeptStrokes, DrawLinesAsCairoStrokesThemWholeWithinOneOfEachChannel)
{
    const Stroke strokes[] = {{3, 70, 2}, {0, 67.37, 2}, {0.5, 16.2, 1}, {12.25, 75.6, 3.5}, {-1, 66, 6}};
    platform::KeptStrokes& kept = textLayer().strokes();
    PangoContext* const context = textLayer().catalog().context();
    int drawn = 0;
    int lines = 0;
    int differing = 0;
    for (const Case& one : kCases) {
        const platform::Owned<PangoLayout> layout(layoutOf(context, one));
        PangoLayoutLine* const line = pango_layout_get_line_readonly(layout.get(), 0);
        for (const Stroke& stroke : strokes) {
            ++lines;
            bool isDrawn = false;
            const platform::Surface ours = strokedFromKept(line, stroke, kept, isDrawn);
            if (!isDrawn) {
                EXPECT_TRUE(isSame(ours.get(), targetWithBackground().get())) << "drew and refused " << one.text;
                continue;
            }
            ++drawn;
            const Difference difference = differenceOf(ours.get(), strokedWhole(line, stroke).get());
            EXPECT_LE(difference.most, 1)
                << one.text << " at " << stroke.x << ", " << stroke.y << " width " << stroke.width;
            differing += difference.pixels;
        }
    }
    EXPECT_EQ(drawn, lines);
    // Only where a stroke covers a pixel too little to show alone, and another covers it, may it be one off.
    EXPECT_LT(differing, drawn);
}

// Kept pictures are found by the glyphs, fonts, places within a pixel and widths that made them, whatever was drawn
// between: shuffled and drawn again, the lines are as they were at first, and make no picture more.
TEST_F(KeptStrokes, ArePicturesOfTheGlyphsThatMadeThem)
{
    platform::KeptStrokes& kept = textLayer().strokes();
    PangoContext* const context = textLayer().catalog().context();
    std::vector<platform::Owned<PangoLayout>> layouts;
    struct Drawing {
        PangoLayoutLine* line;
        Stroke stroke;
        std::vector<std::uint8_t> pixels;
    };
    std::vector<Drawing> drawings;
    const auto pixelsOf = [](cairo_surface_t* surface) {
        const std::uint8_t* const data = cairo_image_surface_get_data(surface);
        return std::vector<std::uint8_t>(data, data + std::size_t(cairo_image_surface_get_stride(surface)) * kHeight);
    };
    for (const Case& one : kCases) {
        layouts.emplace_back(layoutOf(context, one));
        PangoLayoutLine* const line = pango_layout_get_line_readonly(layouts.back().get(), 0);
        for (const Stroke stroke : {Stroke{3, 40, 2}, Stroke{3.5, 40.25, 2}, Stroke{3, 40, 2.5}}) {
            bool isDrawn = false;
            platform::KeptStrokes fresh;
            const platform::Surface alone = strokedFromKept(line, stroke, fresh, isDrawn);
            drawings.push_back({line, stroke, pixelsOf(alone.get())});
        }
    }
    std::mt19937 random(5);
    for (int round = 0; round < 2; ++round) {
        std::shuffle(drawings.begin(), drawings.end(), random);
        for (const Drawing& drawing : drawings) {
            bool isDrawn = false;
            const platform::Surface again = strokedFromKept(drawing.line, drawing.stroke, kept, isDrawn);
            EXPECT_EQ(pixelsOf(again.get()), drawing.pixels);
        }
    }
    const std::size_t made = kept.made();
    for (const Drawing& drawing : drawings) {
        bool isDrawn = false;
        (void)strokedFromKept(drawing.line, drawing.stroke, kept, isDrawn);
    }
    EXPECT_EQ(kept.made(), made);
    EXPECT_GT(made, 0U);
}

} // namespace
} // namespace curtain::test
