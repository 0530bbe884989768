// Where the effects put the vertices of their mesh, which scripts cannot read.

#include "scene/grids/mesh_effects.h"
#include "scene/grids/tile_effects.h"
#include "support/stage/stage_test.h"

#include <algorithm>
#include <set>

namespace curtain::test {

namespace {

/// Cells of 120 by 80 points.
constexpr CCSize kGrid(4, 4);
// Not the middle of the mesh. The vertex at rest at (120, 240) is 80 and 60 points away, so at a
// distance of 100: inside a radius of 160, outside one of 60.
constexpr CCPoint kCentre(200, 180);

// Drives an action by hand, without a manager: start it on a new node, set one progress, then read
// the mesh. Durations therefore have no influence on the results.
class GridEffects : public StageTest {
protected:
    /// The grid that the action leaves at that progress, with what it draws as its rest mesh.
    template <class Grid>
    Grid& gridAt(float progress, CCAction* action)
    {
        CCNode* node = CCNode::create();
        action->startWithTarget(node);
        action->update(progress);
        // The cast to a reference throws if the action made the other kind of grid, which fails
        // the test at once.
        auto& grid = dynamic_cast<Grid&>(*node->getGrid());
        // reuse() copies the drawn vertices to the rest mesh only while a reuse is pending, so one
        // has to be added first.
        grid.addReuses(1);
        grid.reuse();
        return grid;
    }

    // On a grid of kGrid cells the default vertex rests at (120, 240).
    Vec3 vertexAt(float progress, CCAction* action, int column = 1, int row = 3)
    {
        return gridAt<CCGrid3D>(progress, action).getRestVertex(column, row);
    }

    // Index 2 is the top left corner of a tile. For the default tile of a kGrid mesh it rests at
    // (120, 160).
    Vec3 topLeftAt(float progress, CCAction* action, int column = 1, int row = 1)
    {
        return gridAt<CCTiledGrid3D>(progress, action).getRestTile(column, row)[2];
    }

    std::vector<CCPoint> allTopLeftsAt(float progress, CCAction* action)
    {
        const auto& grid = gridAt<CCTiledGrid3D>(progress, action);
        std::vector<CCPoint> corners;
        for (int tile = 0; tile < 16; ++tile) {
            // Goes up each column in turn. The depth is dropped below, so a move along z alone
            // would not be noticed.
            const Vec3 corner = grid.getRestTile(tile / 4, tile % 4)[2];
            corners.emplace_back(corner.x, corner.y);
        }
        return corners;
    }
};

struct Case {
    const char* name;
    Vec3 actual;
    Vec3 expected;
};

// Compares each axis by itself. The tolerance leaves room for expected values rounded to two
// decimals.
void expectAll(std::initializer_list<Case> cases)
{
    for (const auto& [name, actual, expected] : cases) {
        for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z})
            EXPECT_NEAR(actual.*axis, expected.*axis, 0.02f) << name;
    }
}

TEST_F(GridEffects, MeshEffectsMoveAPointByTheirFormulas)
{
    // "waves 3D" is 20 * sin(2π * 2 * 0.3 + (120 + 240) / 100) = 17.70. In "waves" x moves first,
    // to 117.74, and the new x then sets the phase for y. The flips use a single cell of 480 by
    // 320: at 0.3 the right edge is at 480 * cos(27°) = 427.68, and its depth, 480 * sin(54°) / 4
    // = 97.08, is cut to 97.
    expectAll({
        {"waves 3D", vertexAt(0.3f, CCWaves3D::create(1, kGrid, 2, 20)), {120, 240, 17.70f}},
        {"waves", vertexAt(0.3f, CCWaves::create(1, kGrid, 2, 20, true, true)), {117.74f, 220.55f, 0}},
        {"vertical waves", vertexAt(0.3f, CCWaves::create(1, kGrid, 2, 20, false, true)), {117.74f, 240, 0}},
        {"liquid", vertexAt(0.3f, CCLiquid::create(1, kGrid, 2, 20)), {100.66f, 237.74f, 0}},
        {"liquid's edge", vertexAt(0.3f, CCLiquid::create(1, kGrid, 2, 20), 1, 4), {120, 320, 0}},
        {"ripple", vertexAt(0.3f, CCRipple3D::create(1, kGrid, kCentre, 160, 2, 20)), {120, 240, -0.95f}},
        {"beyond the ripple", vertexAt(0.3f, CCRipple3D::create(1, kGrid, kCentre, 60, 2, 20)), {120, 240, 0}},
        {"lens", vertexAt(0.3f, CCLens3D::create(1, kGrid, kCentre, 160)), {120, 240, 56.37f}},
        {"twirl", vertexAt(0.3f, CCTwirl::create(1, kGrid, kCentre, 1, 2)), {106.93f, 216.58f, 0}},
        {"flat page", vertexAt(0, CCPageTurn3D::create(1, kGrid)), {120, 240, 0.5f}},
        {"page", vertexAt(0.3f, CCPageTurn3D::create(1, kGrid)), {116.91f, 240.26f, 3.36f}},
        {"turned page", vertexAt(1, CCPageTurn3D::create(1, kGrid), 0, 3), {0, 240, 0.5f}},
        {"flip x, left", vertexAt(0.3f, CCFlipX3D::create(1), 0, 1), {52.32f, 320, 97}},
        {"flip x, right", vertexAt(0.3f, CCFlipX3D::create(1), 1, 0), {427.68f, 0, -97}},
        {"flip y, bottom", vertexAt(0.3f, CCFlipY3D::create(1), 1, 0), {480, 34.88f, 64}},
        {"flip y, top", vertexAt(0.3f, CCFlipY3D::create(1), 0, 1), {0, 285.12f, -64}},
        {"no shake", vertexAt(0.3f, CCShaky3D::create(1, kGrid, 0, true)), {120, 240, 0}},
    });
}

TEST_F(GridEffects, TileEffectsMoveACornerByTheirFormulas)
{
    // A wave lifts a tile as a whole, with the phase of its bottom left corner: 20 * sin(1.2π +
    // (120 + 80) / 100) = -9.82. Tiles jump in opposite directions depending on whether column +
    // row is even. The fade at progress 0 is tested on tile 0, 0, where the ratio of distance to
    // progress would be 0 / 0. CCSplitCols has tiles of full height, so its corner falls from 320
    // by 0.3 * 320 to 224.
    expectAll({
        {"waves", topLeftAt(0.3f, CCWavesTiles3D::create(1, kGrid, 2, 20)), {120, 160, -9.82f}},
        {"even jump", topLeftAt(0.3f, CCJumpTiles3D::create(1, kGrid, 2, 20)), {120, 160, -11.76f}},
        {"odd jump", topLeftAt(0.3f, CCJumpTiles3D::create(1, kGrid, 2, 20), 0, 1), {0, 160, 11.76f}},
        {"top right", topLeftAt(0.3f, CCFadeOutTRTiles::create(1, kGrid)), {159.91f, 133.40f, 0}},
        {"top right, at the start", topLeftAt(0, CCFadeOutTRTiles::create(1, kGrid), 0, 0), {0, 80, 0}},
        {"up", topLeftAt(0.3f, CCFadeOutUpTiles::create(1, kGrid)), {120, 133.40f, 0}},
        {"bottom left", topLeftAt(0.8f, CCFadeOutBLTiles::create(1, kGrid)), {164.27f, 130.49f, 0}},
        {"down", topLeftAt(0.8f, CCFadeOutDownTiles::create(1, kGrid)), {120, 130.49f, 0}},
        {"down, in the last row", topLeftAt(1, CCFadeOutDownTiles::create(1, kGrid), 1, 0), {120, 80, 0}},
        {"rows", topLeftAt(0.3f, CCSplitRows::create(1, 4), 0, 1), {144, 160, 0}},
        {"columns", topLeftAt(0.3f, CCSplitCols::create(1, 4), 2, 0), {240, 224, 0}},
        {"no shake", topLeftAt(0.3f, CCShakyTiles3D::create(1, kGrid, 0, true)), {120, 160, 0}},
    });
}

TEST_F(GridEffects, AWrapperScalesTheAmplitudeAlsoInReverseAndInCopies)
{
    const auto waves = [] { return CCWaves3D::create(5, kGrid, 2, 20); };
    CCAction* used = waves();
    // The rows are evaluated from top to bottom, so "alone again" runs the very action that the
    // wrapper has just scaled down, and must find its full amplitude. In "reversed" the wrapper's
    // factor follows its own progress, 0.7, while the reversed waves stand at 1 - 0.7 = 0.3, hence
    // 17.70 * 0.7.
    expectAll({
        {"rising", vertexAt(0.3f, CCAccelAmplitude::create(used, 1)), {120, 240, 17.70f * 0.3f}},
        {"alone again", vertexAt(0.3f, used), {120, 240, 17.70f}},
        {"falling", vertexAt(0.3f, copyOf(CCDeccelAmplitude::create(waves(), 1))), {120, 240, 17.70f * 0.7f}},
        {"both", vertexAt(0.3f, CCAccelDeccelAmplitude::create(waves(), 1)), {120, 240, 17.70f * 0.6f}},
        {"reversed", vertexAt(0.7f, CCAccelAmplitude::create(waves(), 1)->reverse()), {120, 240, 17.70f * 0.7f}},
    });
}

TEST_F(GridEffects, AShakeStaysInItsRange)
{
    std::set<float> offsets;
    // Cells of 12 by 8 points; a range of 2 gives whole offsets from -2 up to, but not including,
    // 2.
    const auto& grid = gridAt<CCGrid3D>(0, CCShaky3D::create(1, {40, 40}, 2, false));
    for (int point = 0; point < 1600; ++point) {
        const Vec3& vertex = grid.getRestVertex(point / 40, point % 40);
        // The division must come before the multiplication: point / 40 is the column, and point %
        // 40 the row. The offsets are small whole numbers, which floats hold exactly, so the set
        // can be compared without a tolerance.
        offsets.insert({vertex.x - point / 40 * 12, vertex.y - point % 40 * 8, vertex.z});
    }
    EXPECT_EQ(offsets, (std::set<float>{-2, -1, 0, 1}));
}

TEST_F(GridEffects, ShuffledTilesChangePlacesAsTheSeedDecides)
{
    const auto rest = allTopLeftsAt(0, CCShuffleTiles::create(1, kGrid, 7));
    const auto shuffled = allTopLeftsAt(1, CCShuffleTiles::create(1, kGrid, 7));
    EXPECT_NE(shuffled, rest);
    // Every place is still taken exactly once: no tile is lost and no two share a place.
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, rest));
    EXPECT_EQ(allTopLeftsAt(1, CCShuffleTiles::create(1, kGrid, 7)), shuffled);
    EXPECT_NE(allTopLeftsAt(1, CCShuffleTiles::create(1, kGrid, 8)), shuffled);
    // Without a seed, two runs must differ from each other.
    EXPECT_NE(allTopLeftsAt(1, CCShuffleTiles::create(1, kGrid, kCCTilesUnseeded)),
              allTopLeftsAt(1, CCShuffleTiles::create(1, kGrid, kCCTilesUnseeded)));
}

TEST_F(GridEffects, TilesAreTurnedOffInProportion)
{
    // A tile that is off has all its corners at zero, and no top left corner rests there, as the
    // lowest are at y = 80. At 0.3 the count is 0.3 * 16 = 4.8, cut to 4.
    for (const auto& [progress, off] : {std::pair{0.0f, 0}, {0.3f, 4}, {1.0f, 16}})
        EXPECT_EQ(std::ranges::count(allTopLeftsAt(progress, CCTurnOffTiles::create(1, kGrid)), CCPointZero), off);
}

TEST_F(GridEffects, TheLensAndTheShatterShowInEveryRun)
{
    CCAction* lens = CCLens3D::create(1, kGrid, kCentre, 160);
    CCAction* shatter = CCShatteredTiles3D::create(1, kGrid, 30, false);
    const auto rest = allTopLeftsAt(0, CCTiledGrid3DAction::create(1, kGrid));
    // The same two actions are started twice on new nodes. An effect that is worked out once per
    // run has to be worked out again after each start, or the second mesh would stay flat.
    for (int run = 0; run < 2; ++run) {
        EXPECT_GT(vertexAt(0, lens).z, 50);
        EXPECT_NE(allTopLeftsAt(0, shatter), rest);
    }
}

} // namespace

} // namespace curtain::test
