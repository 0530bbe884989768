/*
 * Changes the quads of a texture atlas and checks their order in memory and the places where they
 * show. A quad is known by the column it stands in: order() reads the columns from the quads in
 * use, while drawn() draws the atlas and looks for red at each column. The order of drawing cannot
 * be told from drawn(), which reports from left to right.
 */
#include "gfx/render_stats.h"
#include "gfx/shader_cache.h"
#include "gfx/texture_atlas.h"
#include "support/gfx/gl_context.h"
#include "support/sample_images.h"

namespace curtain::test {
namespace {

constexpr ccColor3B kRed{255, 0, 0};

class Atlas : public testing::Test {
protected:
    /// Eight pixels square, showing the texture's red quarter.
    static ccTexturedQuad squareAt(int column)
    {
        ccTexturedQuad quad;
        quad.setCorners(column * 8, 0, column * 8 + 8, 8);
        // Stays away from the quarter's edges, so that filtering mixes in no neighbouring colour.
        quad.setTextureCoords(0.1f, 0.4f, 0.4f, 0.1f);
        quad.setColor({255, 255, 255, 255});
        return quad;
    }

    /// The columns of the quads in use.
    std::string order() const
    {
        std::string columns;
        for (const ccTexturedQuad& quad : atlas->quadsInUse())
            columns += quad == ccTexturedQuad() ? '-' : char('0' + quad.topLeft.x / 8);
        return columns;
    }

    /// The columns in which the quads show.
    std::string drawn(unsigned count = ~0u, unsigned start = 0)
    {
        context.clear();
        CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
        program->use();
        program->setBuiltinUniforms();
        // The count then covers just the draw below.
        renderStats.drawCalls = 0;
        atlas->drawNumberOfQuads(count, start);

        std::string columns;
        for (int column = 0; column < 8; ++column) {
            if (pixelAt(column * 8 + 1, 6) == kRed && pixelAt(column * 8 + 6, 1) == kRed)
                columns += char('0' + column);
        }
        return columns;
    }

    void fill(int count)
    {
        for (int i = 0; i < count; ++i)
            atlas->updateQuad(squareAt(i), i);
    }

    GlContext context;
    CCTextureAtlas* atlas = CCTextureAtlas::create(sampleImagePath("quarters.png"), 10);
};

TEST_F(Atlas, KeepsItsQuadsInOrderThroughEveryChange)
{
    fill(10);
    // Takes two quads from index 5 and puts them at index 1. The target is the index they have
    // afterwards, so the call below undoes this one.
    atlas->moveQuads(5, 2, 1);
    EXPECT_EQ(order(), "0561234789");
    atlas->moveQuads(1, 2, 5);
    EXPECT_EQ(order(), "0123456789");
    atlas->removeQuadsAtIndex(2, 3);
    atlas->removeQuadAtIndex(6);
    EXPECT_EQ(order(), "015678");
    // The quad given lies in the atlas itself, where the insertion shifts it.
    atlas->insertQuad(atlas->quadsInUse()[2], 0);
    atlas->insertQuad(squareAt(3), 7);
    EXPECT_EQ(order(), "50156783");
    // Opens a gap of two at index 5, blanks it and counts it in, so 8 quads become 10.
    atlas->moveQuadsToIndex(5, 7);
    atlas->fillWithEmptyQuads(5, 2);
    atlas->increaseTotalQuads(2);
    EXPECT_EQ(order(), "50156--783");
    atlas->resizeCapacity(2);
    atlas->resizeCapacity(4);
    // Writing past the quads in use extends them, with an empty one at index 2.
    atlas->updateQuad(squareAt(9), 3);
    EXPECT_EQ(order(), "50-9");
}

TEST_F(Atlas, RefusesWhatReachesOutOfRange)
{
    fill(4);
    EXPECT_FALSE(atlas->updateQuad({}, 10));
    EXPECT_FALSE(atlas->insertQuad({}, 5));
    EXPECT_FALSE(atlas->removeQuadAtIndex(4));
    // The sum of 2 and this amount wraps around to 1, so comparing the sum with the total would
    // let it through.
    EXPECT_FALSE(atlas->removeQuadsAtIndex(2, ~0u));
    EXPECT_FALSE(atlas->increaseTotalQuads(7));
    EXPECT_FALSE(atlas->moveQuads(0, 2, 3));
    EXPECT_FALSE(atlas->moveQuadsToIndex(0, 7));
    EXPECT_FALSE(atlas->fillWithEmptyQuads(1, 10));
    EXPECT_FALSE(atlas->resizeCapacity(~0u));
    atlas->resizeCapacity(4);
    EXPECT_FALSE(atlas->insertQuad({}, 4));
    EXPECT_EQ(order(), "0123");
    EXPECT_FALSE(CCTextureAtlas::create("missing.png", 1));
}

TEST_F(Atlas, DrawsAnyRunInOneCallAndShowsEveryChange)
{
    fill(4);
    EXPECT_EQ(drawn(), "0123");
    EXPECT_EQ(renderStats.drawCalls, 1u);
    EXPECT_EQ(drawn(2, 1), "12");
    EXPECT_EQ(drawn(1, 4), "");

    // Written straight into the array, with no call that tells the atlas of the change.
    atlas->getQuads()[0] = squareAt(7);
    EXPECT_EQ(drawn(), "1237");
    atlas->removeQuadAtIndex(3);
    EXPECT_EQ(drawn(), "127");
    // Brings index 3 back into use, which still holds the removed quad of column 3.
    atlas->increaseTotalQuads(1);
    EXPECT_EQ(drawn(), "1237");
    atlas->fillWithEmptyQuads(1, 1);
    EXPECT_EQ(drawn(), "237");
    atlas->resizeCapacity(20);
    atlas->updateQuad(squareAt(5), 19);
    EXPECT_EQ(drawn(), "2357");
}

TEST_F(Atlas, DrawsMoreQuadsThanItsIndicesReach)
{
    atlas->resizeCapacity(40000);
    // Sixteen-bit indices reach 65,536 vertices, which is 16,384 quads. The chosen quads stand on
    // both sides of that border, and the run of two from 16383 crosses it.
    for (int column = 0; const unsigned index : {0, 16383, 16384, 32768, 39999})
        atlas->updateQuad(squareAt(column++), index);
    EXPECT_EQ(drawn(), "01234");
    EXPECT_EQ(drawn(2, 16383), "12");
    EXPECT_EQ(drawn(16384), "01");
    EXPECT_EQ(renderStats.drawCalls, 1u);
}

} // namespace
} // namespace curtain::test
