#include "platform/text_rasterizer.h"

#include <benchmark/benchmark.h>

namespace curtain {
namespace {

std::string repeated(std::string_view text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

/// Breaks a long text into lines in a box, as a label does before it draws them.
void layOutText(benchmark::State& state, const std::string& text, CCSize limit)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::measureText(text, {"Helvetica", 20}, limit));
}

const std::string kRightToLeft = "\u05d0" + std::string(65533, 'x');
const std::string kSkinTones = "a" + repeated("\U0001f3fd", 16000);

BENCHMARK_CAPTURE(layOutText, rightToLeftIn200x0, kRightToLeft, CCSize(200, 0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, rightToLeftIn200x5000, kRightToLeft, CCSize(200, 5000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, rightToLeft100kBytesIn200x0, "\u05d0" + std::string(99998, 'x'), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, skinTonesIn200x0, kSkinTones, CCSize(200, 0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, skinTonesIn0x0, kSkinTones, CCSize())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, skinTonesThenLinesIn2000x20, repeated("\U0001f3fd", 1430) + repeated("\nx", 3000),
                  CCSize(2000, 20))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, marksAfterSpacesIn0x0, repeated(" \u0301", 25000), CCSize())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, marksAfterSpacesIn200x0, repeated(" \u0301", 25000), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, joinersIn2000x0, repeated("\u200d", 30000), CCSize(2000, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, latinIn200x0, repeated("lorem ipsum ", 8000), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace curtain
