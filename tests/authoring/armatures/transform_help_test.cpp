/*
 * Checks the arithmetic on armature poses against values worked out by hand: results that pass
 * through sines and cosines are compared with a tolerance, plain sums exactly.
 */
#include "authoring/armatures/transform_help.h"

#include "support/geometry_checks.h"

namespace curtain {
namespace {

using test::isNear;

void expectNear(const Pose& actual, const Pose& expected)
{
    EXPECT_TRUE(isNear(CCPoint(actual.x, actual.y), {expected.x, expected.y}));
    EXPECT_TRUE(isNear(CCPoint(actual.skewX, actual.skewY), {expected.skewX, expected.skewY}));
    EXPECT_TRUE(isNear(CCPoint(actual.scaleX, actual.scaleY), {expected.scaleX, expected.scaleY}));
}

TEST(TransformHelpTest, APoseBecomesAMatrixAndComesBack)
{
    // In the first pose the quarter turn sends the x axis, scaled by 2, to (0, -2) and the y axis,
    // scaled by 3, to (3, 0); added to (10, 20) that makes (13, 18).
    const std::pair<Pose, CCPoint> cases[] = {
        // And where it takes the point (1, 1).
        {{10, 20, kPi / 2, -kPi / 2, 2, 3}, {13, 18}},
        {{0, 0, kPi / 6, 0, 1, 2}, {2, 1.73205f}},
    };
    for (const auto& [pose, image] : cases) {
        EXPECT_TRUE(isNear(CCPointApplyAffineTransform({1, 1}, dataToMatrix(pose)), image));
        Pose back;
        matrixToData(dataToMatrix(pose), back);
        expectNear(back, pose);
    }
}

TEST(TransformHelpTest, APoseIsMadeRelativeToAParentThatHasAnInverse)
{
    // The offset from the parent is (0, -8) and the parent's x axis is (0, -2), which gives 4
    // along x; the equal turns cancel.
    const Pose parent{10, 0, kPi / 2, -kPi / 2, 2, 2};
    Pose pose{10, -8, kPi / 2, -kPi / 2, 1, 1};
    relativeToParent(pose, parent);
    expectNear(pose, {4, 0, 0, 0, 0.5f, 0.5f});

    // A zero scale leaves the parent without an inverse, so the pose must stay untouched.
    const Pose before = pose;
    relativeToParent(pose, {.scaleX = 0});
    EXPECT_EQ(pose, before);
}

TEST(TransformHelpTest, AddingAndSubtractingTakeInTheScales)
{
    Pose pose{1, 2, 3, 4, 5, 6};
    addData(pose, {10, 20, 30, 40, 50, 60});
    EXPECT_EQ(pose, (Pose{11, 22, 33, 44, 55, 66}));
    subtractData(pose, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(pose, (Pose{10, 20, 30, 40, 50, 60}));
}

TEST(TransformHelpTest, OnlyAnActiveDetectorMovesItsOutlines)
{
    // (1, 2) doubled and shifted by 5 is (7, 4); had the second call counted, the vertices would
    // equal the contour.
    CCColliderDetector detector{.active = true, .bodies = {{.contour = {{0, 0}, {1, 2}}}}};
    detector.updateColliderVertices({2, 0, 0, 2, 5, 0});
    detector.active = false;
    detector.updateColliderVertices(CCAffineTransformIdentity);
    EXPECT_EQ(detector.bodies[0].calculatedVertices, (std::vector<CCPoint>{{5, 0}, {7, 4}}));
}

} // namespace
} // namespace curtain
