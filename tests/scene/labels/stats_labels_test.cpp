#include "gfx/texture.h"
#include "scene/labels/stats_labels.h"
#include "stage/layer_color.h"
#include "support/stage/stage_test.h"

namespace curtain::test {
namespace {

class StatsLabels : public StageTest {
protected:
    /// A row of dots through the first four cells of a line, counted from the top of the glyphs.
    std::string dots(int line, int row)
    {
        std::string text;
        for (int dot = 0; dot < 24; ++dot)
            text += pixelAt(1.f + 2 * dot, 15.f + 17 * line - 2 * row).r > 128 ? '#' : ' ';
        return text;
    }
};

TEST_F(StatsLabels, ShowTheFrameRateAndTheDrawCalls)
{
    installStatsLabels();
    add(CCLayerColor::create({0, 0, 255, 255}));
    director()->setDisplayStats(true);
    step();
    EXPECT_EQ(dots(0, 0), " ###   ###         ###  ") << "00.0";
    EXPECT_EQ(CCTexture2D::defaultAlphaPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);

    step(10, 0.25f);
    EXPECT_EQ(dots(0, 4), "#####       #   #       ") << "4.0";
    EXPECT_EQ(dots(2, 4), "                    #   ") << "1";
}

} // namespace
} // namespace curtain::test
