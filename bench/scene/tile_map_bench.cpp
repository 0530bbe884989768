/*
 * Times the making of a tile map from its XML text, with one layer whose cells are all filled. The
 * text, with its compressed and encoded cells, is built once before the timed loop, so only the
 * reading side is measured.
 */
#include "base/base64.h"
#include "base/byte_reader.h"
#include "base/compression.h"
#include "scene/tilemaps/tmx_tiled_map.h"
#include "support/source_path.h"
#include "support/stage/stage_harness.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace curtain {
namespace {

std::string fullMap(int side)
{
    Bytes gids;
    // Never 0, which a TMX map keeps for an empty cell: the values go 1, 3, 5, 2, 4 and round
    // again.
    for (int cell = 0; cell < side * side; ++cell)
        appendNumber<std::uint32_t>(gids, 1 + cell * 7 % 5);
    return fmt::format(R"(<map width="{0}" height="{0}" tilewidth="16" tileheight="16">
        <tileset firstgid="1" tilewidth="16" tileheight="16"><image source="tiles.png"/></tileset>
        <layer width="{0}" height="{0}"><data encoding="base64" compression="zlib">{1}</data></layer></map>)",
                       side, base64Encode(ZipUtils::deflateMemory(gids)));
}

void tileMapLoad(benchmark::State& state)
{
    test::StageHarness stage;
    const std::string text = fullMap(static_cast<int>(state.range()));
    for (auto _ : state) {
        if (CCTMXTiledMap::createWithXML(text, test::sourcePath("examples/showcase/tilemaps"))->getChildrenCount() != 1)
            state.SkipWithError("the layer was not made");
        state.PauseTiming();
        stage.step();
        state.ResumeTiming();
    }
    // Complexity is counted in cells, not in sides: a side of 64 is 4,096 cells.
    state.SetComplexityN(state.range() * state.range());
}
BENCHMARK(tileMapLoad)->RangeMultiplier(2)->Range(64, 512)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
} // namespace curtain
