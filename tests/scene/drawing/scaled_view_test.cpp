/*
 * Draws red through clipping regions and reads pixels on both sides of the edges, so that a region
 * taken in the wrong unit shows as a wrong colour. One test reads the screen, the other a render
 * texture with a content scale of its own.
 */
#include "gfx/image.h"
#include "scene/drawing/clipping_region_node.h"
#include "scene/drawing/render_texture.h"
#include "stage/egl_view.h"
#include "stage/layer_color.h"
#include "support/stage/stage_test.h"

namespace curtain::test {

namespace {

constexpr ccColor3B kRed{255, 0, 0};

/// Four pixels to the point, between bars of 80 pixels, so that the screen's pixels are no texture's.
class ScaledView : public StageTest {
protected:
    ScaledView() { view()->setDesignResolutionSize(80, 80, kResolutionShowAll); }

    static CCNode* redRegion(const CCRect& region)
    {
        auto* clip = CCClippingRegionNode::create(region);
        clip->addChild(CCLayerColor::create({255, 0, 0, 255}));
        return clip;
    }
};

TEST_F(ScaledView, ARegionClipsInDesignUnits)
{
    // Covers x from 10 up to 40 and y from 20 up to 60; the far edges themselves lie outside.
    add(redRegion({10, 20, 30, 40}));
    drawFrame();
    EXPECT_EQ(pixelAt(10, 20), kRed);
    EXPECT_EQ(pixelAt(39.5f, 59.5f), kRed);
    EXPECT_EQ(pixelAt(9.5f, 30), ccBLACK);
    EXPECT_EQ(pixelAt(20, 60), ccBLACK);
}

TEST_F(ScaledView, ARenderTextureAndItsRegionsFollowTheContentScale)
{
    director()->setContentScaleFactor(2);
    auto* canvas = CCRenderTexture::create(50, 30);
    canvas->begin();
    // At scale 2 this region becomes the pixel columns 20 to 59 and rows 10 to 29.
    redRegion({10, 5, 20, 10})->visit();
    canvas->endToLua();

    const Ref<CCImage> image = canvas->newCCImage(false);
    EXPECT_EQ(std::pair(image->getWidth(), image->getHeight()), std::pair(100, 60));
    // getColor4B counts pixels from 1, the probes below from 0.
    const auto redAt = [&](int x, int y) { return image->getColor4B(x + 1, y + 1).r == 255; };
    EXPECT_TRUE(redAt(20, 10) && redAt(59, 29));
    EXPECT_FALSE(redAt(19, 10) || redAt(20, 9) || redAt(60, 29) || redAt(59, 30));
}

} // namespace

} // namespace curtain::test
