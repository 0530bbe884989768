#include "gfx/font_definition.h"
#include "gfx/image.h"
#include "support/repeated_text.h"

#include <benchmark/benchmark.h>

namespace curtain {
namespace {

using test::repeated;

/// Draws a stroked text into a picture, as a label with a stroke does. Cairo's stroker took from 0.8 s to minutes over
/// each of these; all but the marks over one letter, of which a run keeps 128, are now stroked from their coverage, in
/// time linear in the picture.
void strokeText(benchmark::State& state, const std::string& text, int size, float stroke, CCSize box)
{
    ccFontDefinition font;
    font.m_fontName = "Helvetica";
    font.m_fontSize = size;
    font.m_dimensions = box;
    font.m_stroke = {true, {255, 0, 0}, stroke};
    for (auto _ : state) {
        CCImage image;
        benchmark::DoNotOptimize(image.initWithString(text, font));
    }
}
// Strokes far wider than the letters.
BENCHMARK_CAPTURE(strokeText, wideOverTinyLetters, repeated("x", 1000), 1, 1000, CCSize())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(strokeText, wideOverTinyLettersIn1000x0, repeated("x", 30000), 1, 1000, CCSize(1000, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(strokeText, manyLinesIn1400x1400, repeated("x", 16000), 12, 20, CCSize(1400, 1400))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(strokeText, marksAtTheLargestSize, "x" + repeated("\u0301", 3000), 1000, 1000, CCSize())
    ->Unit(benchmark::kMillisecond);
// Outlines crowded on a line's few rows, which Cairo sweeps in time quadratic in their segments.
BENCHMARK_CAPTURE(strokeText, tinyLettersIn4000x0, repeated("\u05d0", 4600), 1, 3, CCSize(4000, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(strokeText, tinyLetters, repeated("\u05d0", 9200), 1, 3, CCSize())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(strokeText, lettersAtTwoPoints, repeated("x", 4000), 2, 3, CCSize())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(strokeText, marksOverOneLetter, "\u0628" + repeated("\u0651", 1000), 20, 10, CCSize())
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace curtain
